/*
 * Reads the cover-letter settings from an INI file and the client's CADCLI row from the database,
 * and writes a finished Relatorio to a PDF file. The two readers supply the data the report
 * builders take. GravaPdf paints the report through a QPdfWriter into a QSaveFile, so the target
 * file is replaced only when the whole document has been written.
 */
#include "reports/relatorios.h"

#include "data/conjunto.h"

#include "common/ini.h"
#include "data/erros.h"

#include <QPdfWriter>
#include <QSaveFile>

namespace tcmce {

ConfiguracaoOficio LeConfiguracaoOficio(const QString &caminhoParametros)
{
    const ArquivoIni ini(caminhoParametros);
    const QString secao = QStringLiteral("TCMCE");
    // A key left blank keeps the placeholder: the letter must show what is missing.
    auto texto = [&](const QString &chave, const QString &padrao) {
        const QString valor = ini.leTexto(secao, chave).trimmed();
        return valor.isEmpty() ? padrao : valor;
    };
    ConfiguracaoOficio c;
    c.tituloPresidente =
        texto(QStringLiteral("TITULO_PRESIDENTE_TCM"), QStringLiteral("Conselheiro Presidente"));
    c.presidente = texto(QStringLiteral("PRESIDENTE_TCM"), QStringLiteral("[Nome do Presidente do TCM-CE]"));
    c.enderecoTribunal = texto(QStringLiteral("ENDERECO_TCM"),
                               QStringLiteral("[Endereço do Tribunal de Contas dos Municípios]"));
    // Unlike the other keys, a blank PREFEITO gives an empty string instead of a placeholder.
    c.prefeito = texto(QStringLiteral("PREFEITO"), {});
    return c;
}

void GravaPdf(const Relatorio &relatorio, const QString &caminho)
{
    const QString contexto = QStringLiteral("Gravando o relatório ") + caminho;
    QSaveFile arquivo(caminho);
    if (!arquivo.open(QIODevice::WriteOnly))
        throw ErroExecucao(arquivo.errorString(), caminho, contexto);
    {
        QPdfWriter pdf(&arquivo);
        // This sets the device's resolution to 300 dots per inch, so desenha's device units are
        // those dots: one inch is 300 units.
        pdf.setResolution(300);
        pdf.setCreator(QStringLiteral("tcmce-sim"));
        relatorio.desenha(pdf);
    }
    // commit moves the temporary file over caminho; when it fails, any earlier file at that path
    // stays as it was.
    if (!arquivo.commit())
        throw ErroExecucao(arquivo.errorString(), caminho, contexto);
}

DadosCliente LeDadosCliente(const QSqlDatabase &banco)
{
    const Conjunto cadcli = Conjunto::Abre(banco, QStringLiteral("SELECT * FROM CADCLI"), {},
                                           QStringLiteral("Lendo o cadastro do cliente"));
    // With no client row, every field of the result is an empty QString.
    if (cadcli.vazio())
        return {};
    // A column that this database's CADCLI lacks becomes an empty string instead of an error.
    auto campo = [&](const char *nome) {
        return cadcli.temCampo(QLatin1String(nome)) ? cadcli.texto(QLatin1String(nome)) : QString();
    };
    // Fields go in struct order (CID, CLNT1, PRE, ENDERE, CGC, MEXER), and only the fiscal year is
    // trimmed.
    return {campo("CID"),    campo("CLNT1"), campo("PRE"),
            campo("ENDERE"), campo("CGC"),   campo("MEXER").trimmed()};
}

} // namespace tcmce
