/*
 * Reads vesk.ini into a ConfiguracaoVesk, filling empty keys with defaults, and builds the year's
 * folder paths from those settings. Paths are joined by plain concatenation, so each configured
 * folder is expected to end with its own separator.
 */
#include "config/vesk.h"

#include "common/ini.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace tcmce {

namespace {

const QString kSecaoVesk = u"VESK"_s;
const QString kSecaoConexao = u"TCMCE_CONEXAO"_s;
const QString kMarcaInstalacao = u"VESK_8"_s;

QString ValorOuPadrao(const QString &valor, const QString &padrao)
{
    // Only an empty value takes the default; a value made of spaces is kept as it is.
    return valor.isEmpty() ? padrao : valor;
}

// Root of the installation with a separator between it and the next folder name.
QString RaizComSeparador(const QString &pasta, QChar local)
{
    QString raiz = RaizInstalacao(pasta);
    if (!raiz.endsWith(local))
        raiz += local;
    return raiz;
}

} // namespace

QChar ConfiguracaoVesk::sep() const
{
    return SO_Servidor == u"LINUX" ? QChar(u'/') : QChar(u'\\');
}

QString CaminhoVeskIni(const QString &pastaPrograma)
{
    return QDir(pastaPrograma).filePath(u"vesk.ini"_s);
}

ConfiguracaoVesk LeConfiguracaoVesk(const QString &pastaPrograma)
{
    const ArquivoIni ini(CaminhoVeskIni(pastaPrograma));
    const auto vesk = [&ini](const QString &chave) { return ini.leTexto(kSecaoVesk, chave); };
    const auto conexao = [&ini](const QString &chave) { return ini.leTexto(kSecaoConexao, chave); };

    ConfiguracaoVesk cfg;
    cfg.Ano = vesk(u"Ano"_s);
    cfg.Servidor = vesk(u"Servidor"_s);
    cfg.SO_Servidor = ValorOuPadrao(vesk(u"SO_Servidor"_s), u"WINDOWS"_s);
    cfg.Caminho_Base_Dados = vesk(u"Caminho_Base_Dados"_s);
    cfg.Diretorio_Servidor = vesk(u"Diretorio_Servidor"_s);
    cfg.Diretorio_Servidor_TABDEF = vesk(u"Diretorio_Servidor_TABDEF"_s);
    if (cfg.Diretorio_Servidor_TABDEF.trimmed().isEmpty())
        cfg.Diretorio_Servidor_TABDEF = cfg.Diretorio_Servidor;
    cfg.DLL = ValorOuPadrao(vesk(u"DLL"_s), u"fbclient.dll"_s);

    cfg.Usuario = ValorOuPadrao(conexao(u"Usuario"_s), u"QRTVESK8"_s);
    cfg.Senha = ValorOuPadrao(conexao(u"Senha"_s), u"tolm"_s);
    cfg.Charset = ValorOuPadrao(conexao(u"Charset"_s), u"UTF8"_s);
    return cfg;
}

QString RaizInstalacao(const QString &pasta)
{
    const qsizetype posicao = pasta.indexOf(kMarcaInstalacao, 0, Qt::CaseInsensitive);
    if (posicao < 0)
        return pasta;
    return pasta.left(posicao) + kMarcaInstalacao;
}

QString ResolveCaminho(const ConfiguracaoVesk &cfg, const QString &codigo, QChar local)
{
    // Example with Ano "X": in local mode with Caminho_Base_Dados C:\BASE\, both D and B give
    // C:\BASE\ARQX\. In server mode with Servidor srv, Caminho_Base_Dados /dados/ and SO_Servidor
    // LINUX, B gives srv:/dados/ARQX/.
    const QString pastaAno = u"ARQ"_s + cfg.Ano;
    const QString tabdef = u"TABDEF"_s + local;
    const QString codigoNormal = codigo.toUpper();

    if (cfg.modoServidor()) {
        if (codigoNormal == u"D")
            return cfg.Diretorio_Servidor + pastaAno + local;
        // B is a path on the server after host and colon, so it ends with the server's separator
        // from sep() rather than with local.
        if (codigoNormal == u"B")
            return cfg.Servidor + u':' + cfg.Caminho_Base_Dados + pastaAno + cfg.sep();
        if (codigoNormal == u"TD")
            return RaizComSeparador(cfg.Diretorio_Servidor_TABDEF, local) + tabdef;
        return {};
    }
    if (codigoNormal == u"D" || codigoNormal == u"B")
        return cfg.Caminho_Base_Dados + pastaAno + local;
    if (codigoNormal == u"TD")
        return RaizComSeparador(cfg.Caminho_Base_Dados, local) + tabdef;
    return {};
}

QChar SeparadorNativo()
{
    return QDir::separator();
}

} // namespace tcmce
