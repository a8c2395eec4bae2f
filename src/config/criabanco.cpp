/*
 * Creates Firebird database files and runs SQL scripts on an open connection. CriaBancoFirebird
 * goes straight to the client library with a CREATE DATABASE statement, because no connection
 * exists yet. ExecutaScript cuts the script with DivideScript, skips isql directives and runs each
 * statement through QSqlQuery inside one GuardaTransacao. That guard commits and restarts after
 * each structure change. Any failure becomes an ErroExecucao naming the statement, and the guard's
 * destructor rolls back whatever is still open.
 */
#include "config/criabanco.h"

#include "data/erros.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>

#include <ibase.h>

using namespace Qt::StringLiterals;

namespace tcmce {

namespace {

const QString kContextoCriacao = u"Criação do banco de dados"_s;
const QString kContextoScript = u"Execução do script do banco de dados"_s;

// Doubles each single quote so the path or user name stays one SQL string literal, e.g. O'Neil
// becomes 'O''Neil'.
QString EntreAspas(const QString &texto)
{
    QString escapado = texto;
    escapado.replace(u'\'', u"''"_s);
    return u'\'' + escapado + u'\'';
}

// The client library's messages for a failed call, one per line.
QString TextoDoStatus(const ISC_STATUS *status)
{
    QStringList linhas;
    char buffer[1024];
    const ISC_STATUS *vetor = status;
    // fb_interpret advances vetor past each message it formats and returns 0 once the status
    // vector is exhausted.
    while (fb_interpret(buffer, sizeof buffer, &vetor) > 0)
        linhas << QString::fromLocal8Bit(buffer);
    return linhas.join(u'\n');
}

QString PrimeiraPalavra(const QString &comando)
{
    // Collapses whitespace first, so leading blanks or line breaks do not hide the verb.
    return comando.simplified().section(u' ', 0, 0).toUpper();
}

// Lines of isql scripts that are client directives, not SQL: the runner commits by itself
// and the connection already carries its character set.
bool DiretivaDoIsql(const QString &comando)
{
    const QString normal = comando.simplified().toUpper();
    return normal == u"COMMIT" || normal == u"COMMIT WORK" || normal.startsWith(u"SET NAMES ") ||
           normal.startsWith(u"SET SQL DIALECT ");
}

// The engine only sees new or changed objects after the statement that made them commits.
bool AlteraEstrutura(const QString &comando)
{
    static const QStringList kVerbos = {u"CREATE"_s, u"ALTER"_s,  u"DROP"_s,    u"RECREATE"_s,
                                        u"GRANT"_s,  u"REVOKE"_s, u"COMMENT"_s, u"DECLARE"_s};
    return kVerbos.contains(PrimeiraPalavra(comando));
}

// Holds a transaction on the connection for its lifetime; m_aberta tells the destructor whether a
// rollback is still owed.
class GuardaTransacao {
public:
    explicit GuardaTransacao(QSqlDatabase &banco) : m_banco(banco) { inicia(); }
    ~GuardaTransacao()
    {
        if (m_aberta)
            m_banco.rollback();
    }
    GuardaTransacao(const GuardaTransacao &) = delete;
    GuardaTransacao &operator=(const GuardaTransacao &) = delete;

    void confirma()
    {
        // Cleared before the commit, so a failed commit throws without the destructor also calling
        // rollback.
        m_aberta = false;
        if (!m_banco.commit())
            throw ErroExecucao(m_banco.lastError().text(), u"COMMIT"_s, kContextoScript);
    }
    void confirmaEReinicia()
    {
        confirma();
        // The next statements run in a fresh transaction, which sees the objects the commit made
        // visible.
        inicia();
    }

private:
    void inicia()
    {
        if (!m_banco.transaction())
            throw ErroExecucao(m_banco.lastError().text(), {}, kContextoScript);
        m_aberta = true;
    }

    QSqlDatabase &m_banco;
    bool m_aberta = false;
};

void ExecutaComando(QSqlDatabase &banco, const QString &comando)
{
    QSqlQuery consulta(banco);
    if (!consulta.exec(comando))
        throw ErroExecucao(consulta.lastError().text(), comando, kContextoScript);
}

} // namespace

void CriaBancoFirebird(const QString &caminhoFdb, const QString &usuario)
{
    if (QFileInfo::exists(caminhoFdb))
        throw ErroExecucao(u"O arquivo do banco de dados já existe: "_s +
                               QDir::toNativeSeparators(caminhoFdb),
                           caminhoFdb, kContextoCriacao);

    const QString comando =
        u"CREATE DATABASE %1 USER %2 PAGE_SIZE 8192 "
        u"DEFAULT CHARACTER SET WIN1252"_s.arg(EntreAspas(caminhoFdb), EntreAspas(usuario));
    // File names reach the engine in the system's own encoding.
    const QByteArray texto = comando.toLocal8Bit();
    // Dialect 3 is passed to the call itself, since no connection exists to carry it.
    constexpr unsigned short kDialeto = 3;

    ISC_STATUS_ARRAY status{};
    isc_db_handle banco = 0;
    isc_tr_handle transacao = 0;
    // With both handles zero, the statement creates the file and attaches to it through banco.
    if (isc_dsql_execute_immediate(status, &banco, &transacao, 0, texto.constData(), kDialeto, nullptr)) {
        throw ErroExecucao(TextoDoStatus(status), comando, kContextoCriacao);
    }
    // Only the attachment created above is released; the new file stays on disk.
    isc_detach_database(status, &banco);
}

QStringList DivideScript(const QString &script)
{
    enum class Estado { Normal, Texto, Identificador, ComentarioLinha, ComentarioBloco };

    QStringList comandos;
    QString atual;
    const auto fechaComando = [&] {
        const QString comando = atual.trimmed();
        if (!comando.isEmpty())
            comandos << comando;
        atual.clear();
    };

    Estado estado = Estado::Normal;
    for (qsizetype i = 0; i < script.size(); ++i) {
        const QChar c = script.at(i);
        // A null QChar at the end of the script, so a final '-' or '/' cannot start a comment.
        const QChar seguinte = i + 1 < script.size() ? script.at(i + 1) : QChar();
        switch (estado) {
        case Estado::Normal:
            if (c == u';') {
                fechaComando();
                continue;
            }
            // ++i together with the loop's increment steps over both comment characters.
            if (c == u'-' && seguinte == u'-') {
                estado = Estado::ComentarioLinha;
                ++i;
                continue;
            }
            if (c == u'/' && seguinte == u'*') {
                estado = Estado::ComentarioBloco;
                ++i;
                continue;
            }
            if (c == u'\'')
                estado = Estado::Texto;
            else if (c == u'"')
                estado = Estado::Identificador;
            // The opening quote is kept, so the statement reaches the engine as written.
            atual += c;
            break;
        case Estado::Texto:
            // A doubled quote closes and reopens the text, which gives the same result.
            atual += c;
            if (c == u'\'')
                estado = Estado::Normal;
            break;
        case Estado::Identificador:
            atual += c;
            if (c == u'"')
                estado = Estado::Normal;
            break;
        case Estado::ComentarioLinha:
            // The line break is kept, so the lines before and after the comment stay apart.
            if (c == u'\n') {
                estado = Estado::Normal;
                atual += c;
            }
            break;
        case Estado::ComentarioBloco:
            if (c == u'*' && seguinte == u'/') {
                estado = Estado::Normal;
                atual += u' ';
                ++i;
            }
            break;
        }
    }
    // A last statement without a ';' is still returned. Example: "CREATE TABLE T (A INT); --
    // c\nINSERT INTO T VALUES ('a;b')" yields "CREATE TABLE T (A INT)" and "INSERT INTO T VALUES
    // ('a;b')", since the quoted ';' is kept.
    fechaComando();
    return comandos;
}

void ExecutaScript(QSqlDatabase &banco, const QString &script)
{
    // Started before the first statement; if ExecutaComando throws, the guard rolls back the
    // statements since the last commit.
    GuardaTransacao transacao(banco);
    for (const QString &comando : DivideScript(script)) {
        if (DiretivaDoIsql(comando))
            continue;
        ExecutaComando(banco, comando);
        // The verb is checked after the statement runs, so the commit includes it.
        if (AlteraEstrutura(comando))
            transacao.confirmaEReinicia();
    }
    // Commits the data statements that followed the last structure change.
    transacao.confirma();
}

} // namespace tcmce
