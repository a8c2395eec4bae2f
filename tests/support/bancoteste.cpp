/*
 * Builds and tears down InstalacaoTeste, a temporary installation. monta writes vesk.ini, creates
 * the ARQ folder for kAno, reads the settings back to create and open the Firebird database, then
 * runs the schema script and, when asked, the demo script. Each instance uses its own connection
 * name, so several can be open at once. executa wraps one statement in its own transaction, and
 * valor reads a single value without one.
 */
#include "support/bancoteste.h"

#include "config/criabanco.h"
#include "config/tdm.h"
#include "config/vesk.h"
#include "data/erros.h"
#include "scripts.h"

#include <QDir>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace tcmce::teste {

namespace {

const QString kContexto = u"Instalação de teste"_s;

// The database folder is written with a trailing native separator. pastaDados and caminhoBanco
// then resolve paths from it.
void EscreveVeskIni(const QString &pasta)
{
    QFile arquivo(CaminhoVeskIni(pasta));
    if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Text))
        throw ErroExecucao(arquivo.errorString(), arquivo.fileName(), kContexto);
    const QString texto = u"[VESK]\nAno=%1\nCaminho_Base_Dados=%2\n"_s.arg(
        QString::number(InstalacaoTeste::kAno), QDir::toNativeSeparators(pasta) + SeparadorNativo());
    arquivo.write(texto.toUtf8());
}

// The message carries the driver error followed by the statement, and the statement also goes in
// as the second argument.
[[noreturn]] void FalhaComando(const QSqlQuery &consulta, const QString &sql)
{
    const QString texto = consulta.lastError().text();
    throw ErroExecucao(texto + u"\nComando: "_s + sql, sql, kContexto);
}

// Parameters are bound by position, in list order, to the statement's "?" placeholders.
void Prepara(QSqlQuery &consulta, const QString &sql, const QVariantList &parametros)
{
    if (!consulta.prepare(sql))
        FalhaComando(consulta, sql);
    for (const QVariant &parametro : parametros)
        consulta.addBindValue(parametro);
    if (!consulta.exec())
        FalhaComando(consulta, sql);
}

} // namespace

InstalacaoTeste::InstalacaoTeste(bool comDemo) : m_nomeConexao(NovoNomeConexao(u"teste"_s))
{
    // A constructor that throws never reaches its destructor, so the named connection is removed
    // here before rethrowing.
    try {
        monta(comDemo);
    } catch (...) {
        fechaConexao();
        throw;
    }
}

InstalacaoTeste::~InstalacaoTeste()
{
    fechaConexao();
}

void InstalacaoTeste::monta(bool comDemo)
{
    if (!m_pasta.isValid())
        throw ErroExecucao(m_pasta.errorString(), m_pasta.path(), kContexto);
    EscreveVeskIni(pasta());
    // mkdir fails when the folder already exists. The temporary folder is new, so here it fails
    // only when creation itself fails.
    if (!QDir(pasta()).mkdir(u"ARQ"_s + QString::number(kAno)))
        throw ErroExecucao(u"Pasta não criada"_s, pastaDados(), kContexto);

    // Settings are read back from the file just written, so the database user and path come from
    // what the program itself would read.
    const ConfiguracaoVesk cfg = LeConfiguracaoVesk(pasta());
    CriaBancoFirebird(caminhoBanco(), cfg.Usuario);
    m_banco = PreparaConexao(cfg, m_nomeConexao, caminhoBanco());
    if (!m_banco.open())
        throw ErroExecucao(m_banco.lastError().text(), caminhoBanco(), kContexto);
    ExecutaScript(m_banco, ScriptEsquema());
    if (comDemo)
        ExecutaScript(m_banco, ScriptDemo());
}

void InstalacaoTeste::fechaConexao()
{
    // Returns early when monta failed before the connection was registered. m_banco is reset
    // before removeDatabase, so no live handle is left on the connection.
    if (!QSqlDatabase::contains(m_nomeConexao))
        return;
    m_banco.close();
    m_banco = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_nomeConexao);
}

QString InstalacaoTeste::pasta() const
{
    return m_pasta.path();
}

QString InstalacaoTeste::pastaDados() const
{
    return ResolveCaminho(LeConfiguracaoVesk(pasta()), u"D"_s, SeparadorNativo());
}

QString InstalacaoTeste::caminhoBanco() const
{
    return pastaDados() + u"VESK"_s + QString::number(kAno) + u".FDB"_s;
}

QSqlDatabase &InstalacaoTeste::banco()
{
    return m_banco;
}

// Each call commits on its own. A failed prepare or exec rolls back before the error propagates.
void InstalacaoTeste::executa(const QString &sql, const QVariantList &parametros)
{
    if (!m_banco.transaction())
        throw ErroExecucao(m_banco.lastError().text(), sql, kContexto);
    try {
        QSqlQuery consulta(m_banco);
        Prepara(consulta, sql, parametros);
    } catch (...) {
        m_banco.rollback();
        throw;
    }
    if (!m_banco.commit())
        throw ErroExecucao(m_banco.lastError().text() + u"\nComando: "_s + sql, sql, kContexto);
}

// Returns an invalid QVariant when the query yields no row.
QVariant InstalacaoTeste::valor(const QString &sql, const QVariantList &parametros)
{
    QSqlQuery consulta(m_banco);
    Prepara(consulta, sql, parametros);
    return consulta.next() ? consulta.value(0) : QVariant();
}

} // namespace tcmce::teste
