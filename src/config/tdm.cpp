/*
 * Keeps one named Qt SQL connection to the year's Firebird database and reads the VESK
 * configuration again on every use. Conexao opens it lazily through preparaConexao. That method
 * releases any earlier connection and reads the configuration, storing its year in AnoBase. It
 * then checks the file with a short-lived test connection before opening the named one. Failures
 * throw ErroExecucao, and the destructor releases the connection.
 */
#include "config/tdm.h"

#include "data/erros.h"

#include <QDir>
#include <QFileInfo>
#include <atomic>

using namespace Qt::StringLiterals;

namespace tcmce {

namespace {

const QString kDriver = u"QIBASE"_s;

QString ArquivoBanco(const QString &ano)
{
    // For an ano of "2012" this gives VESK2012.FDB.
    return u"VESK"_s + ano + u".FDB"_s;
}

[[noreturn]] void FalhaBancoNaoEncontrado(const QString &nomeBanco)
{
    throw ErroExecucao(u"Base de Dados do sistema não encontrada !!! O Sistema será finalizado."_s, nomeBanco,
                       u"Erro na Base de Dados"_s);
}

// Opens and closes a connection under a name of its own, releasing it in every case.
bool AbreEFecha(const ConfiguracaoVesk &cfg, const QString &nomeBanco)
{
    const QString nome = NovoNomeConexao(u"tcmce_testa_conexao"_s);
    bool abriu = false;
    {
        // The inner scope ends the QSqlDatabase copy before removeDatabase, which Qt requires for
        // a connection still referenced.
        QSqlDatabase banco = PreparaConexao(cfg, nome, nomeBanco);
        abriu = banco.open();
        banco.close();
    }
    QSqlDatabase::removeDatabase(nome);
    return abriu;
}

} // namespace

QString NovoNomeConexao(const QString &prefixo)
{
    // Atomic, so names stay distinct within the process even when created from several threads.
    static std::atomic<int> contador{0};
    return prefixo + u'_' + QString::number(++contador);
}

QSqlDatabase PreparaConexao(const ConfiguracaoVesk &cfg, const QString &nomeConexao, const QString &nomeBanco)
{
    QSqlDatabase banco = QSqlDatabase::addDatabase(kDriver, nomeConexao);
    banco.setDatabaseName(nomeBanco);
    banco.setUserName(cfg.Usuario);
    banco.setPassword(cfg.Senha);
    banco.setConnectOptions(u"ISC_DPB_LC_CTYPE="_s + cfg.Charset);
    // The driver's high-precision path turns NUMERIC values into text ("3e+05").
    banco.setNumericalPrecisionPolicy(QSql::LowPrecisionDouble);
    return banco;
}

QString NomeBancoVesk(const ConfiguracaoVesk &cfg)
{
    return ResolveCaminho(cfg, u"B"_s, SeparadorNativo()) + ArquivoBanco(cfg.Ano);
}

Tdm::Tdm(QString pastaPrograma)
    : m_pastaPrograma(std::move(pastaPrograma)), m_nomeConexao(NovoNomeConexao(u"Conexao"_s))
{
}

Tdm::~Tdm()
{
    liberaConexao();
}

ConfiguracaoVesk Tdm::configuracao() const
{
    const QString caminho = CaminhoVeskIni(m_pastaPrograma);
    const QFileInfo arquivo(caminho);
    if (!arquivo.isFile() || !arquivo.isReadable())
        throw ErroExecucao(u"Arquivo de configuração não encontrado ou sem permissão de leitura: "_s +
                               QDir::toNativeSeparators(caminho),
                           caminho, u"Leitura das configurações do sistema"_s);
    return LeConfiguracaoVesk(m_pastaPrograma);
}

QSqlDatabase &Tdm::Conexao()
{
    // A closed or never-opened connection is rebuilt from scratch, picking up the current
    // configuration.
    if (!m_conexao.isOpen())
        preparaConexao();
    return m_conexao;
}

bool Tdm::conectado() const
{
    return m_conexao.isOpen();
}

void Tdm::preparaConexao()
{
    liberaConexao();
    const ConfiguracaoVesk cfg = configuracao();
    AnoBase = cfg.Ano;
    const QString nomeBanco = NomeBancoVesk(cfg);
    // TestaConexao turns the code "D" into "B", so this probes the same path that nomeBanco names.
    if (!TestaConexao(ArquivoBanco(AnoBase), u"D"_s))
        FalhaBancoNaoEncontrado(nomeBanco);
    m_conexao = PreparaConexao(cfg, m_nomeConexao, nomeBanco);
    if (!m_conexao.open()) {
        // Removes the registered name so a failed open leaves no connection behind.
        liberaConexao();
        FalhaBancoNaoEncontrado(nomeBanco);
    }
}

void Tdm::liberaConexao()
{
    // Nothing to release before the first preparaConexao or after a previous release.
    if (!QSqlDatabase::contains(m_nomeConexao))
        return;
    m_conexao.close();
    // The member's handle is dropped before removeDatabase so no copy of the connection remains in
    // use.
    m_conexao = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_nomeConexao);
}

bool Tdm::TestaConexao(const QString &arquivo, const QString &codigo) const
{
    try {
        const ConfiguracaoVesk cfg = configuracao();
        QString codigoBanco = codigo;
        // Only the first D, in either case, becomes B; "D" gives "B".
        const qsizetype posicaoD = codigoBanco.indexOf(u'D', 0, Qt::CaseInsensitive);
        if (posicaoD >= 0)
            codigoBanco[posicaoD] = u'B';
        return AbreEFecha(cfg, ResolveCaminho(cfg, codigoBanco, SeparadorNativo()) + arquivo);
    } catch (const std::exception &) {
        return false;
    }
}

QString Tdm::PastaDados() const
{
    return ResolveCaminho(configuracao(), u"D"_s, SeparadorNativo());
}

QString Tdm::CaminhoParametros() const
{
    // The parameters file sits in the folder resolved for code "D".
    return PastaDados() + u"TCMCEPARAM.ini"_s;
}

QString Tdm::NomeBanco() const
{
    return NomeBancoVesk(configuracao());
}

} // namespace tcmce
