// Server mode against a real Firebird server on this machine. The test starts the
// server itself and puts the machine back as it found it; it is skipped where the
// server package is missing or the test cannot manage the service (not root).

#include "config/criabanco.h"
#include "config/tdm.h"
#include "data/erros.h"
#include "support/impressao.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QThread>
#include <QUuid>
#include <gtest/gtest.h>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

using namespace Qt::StringLiterals;

namespace {

const QString kServico = u"/etc/init.d/firebird3.0"_s;
const QString kUsuario = u"TCMCE_TESTE_SERVIDOR"_s;

bool Roda(const QString &programa, const QStringList &argumentos, QString *saida = nullptr)
{
    QProcess processo;
    processo.setProcessChannelMode(QProcess::MergedChannels);
    processo.start(programa, argumentos);
    if (!processo.waitForFinished(60'000)) {
        processo.kill();
        processo.waitForFinished();
        return false;
    }
    if (saida)
        *saida = QString::fromLocal8Bit(processo.readAll());
    return processo.exitStatus() == QProcess::NormalExit && processo.exitCode() == 0;
}

bool ServidorRodando()
{
    return Roda(u"pidof"_s, {u"fbguard"_s});
}

QString MotivoParaPular()
{
#ifdef Q_OS_LINUX
    if (geteuid() != 0)
        return u"starting and stopping the Firebird server needs root"_s;
    if (!QFileInfo(kServico).isExecutable())
        return u"the Firebird server is not installed (package firebird3.0-server)"_s;
    if (QStandardPaths::findExecutable(u"isql-fb"_s).isEmpty())
        return u"isql-fb is not installed (package firebird3.0-utils)"_s;
    return {};
#else
    return u"the server test drives the Linux service script"_s;
#endif
}

// Runs statements with isql on the embedded engine, attached to `banco` as SYSDBA. Used
// while the server is stopped, so that the security database is free.
bool IsqlEmbutido(const QString &banco, const QString &comandos, QString *saida)
{
    QTemporaryFile script;
    if (!script.open())
        return false;
    script.write((u"CONNECT '%1' USER 'SYSDBA';\n"_s.arg(banco) + comandos).toUtf8());
    script.close();
    return Roda(u"isql-fb"_s, {u"-q"_s, u"-b"_s, u"-i"_s, script.fileName()}, saida);
}

// The server for one test: the application user is created while the server is down,
// then the server starts. At the end the server stops, the user is dropped, and a server
// that was running before is started again.
class ServidorDeTeste {
public:
    ServidorDeTeste(QString banco, const QString &senha) : m_banco(std::move(banco))
    {
        m_estavaRodando = ServidorRodando();
        if (m_estavaRodando && !Roda(kServico, {u"stop"_s}, &erro))
            return;
        m_usuarioCriado = IsqlEmbutido(
            m_banco, u"CREATE OR ALTER USER %1 PASSWORD '%2';\nCOMMIT;\n"_s.arg(kUsuario, senha), &erro);
        if (m_usuarioCriado)
            m_iniciado = Roda(kServico, {u"start"_s}, &erro);
        if (m_iniciado)
            erro.clear();
    }

    ~ServidorDeTeste()
    {
        if (m_iniciado)
            Roda(kServico, {u"stop"_s});
        if (m_usuarioCriado)
            IsqlEmbutido(m_banco, u"DROP USER %1;\nCOMMIT;\n"_s.arg(kUsuario), nullptr);
        if (m_estavaRodando)
            Roda(kServico, {u"start"_s});
    }

    ServidorDeTeste(const ServidorDeTeste &) = delete;
    ServidorDeTeste &operator=(const ServidorDeTeste &) = delete;

    bool pronto() const { return m_iniciado; }
    QString erro;

private:
    QString m_banco;
    bool m_estavaRodando = false;
    bool m_usuarioCriado = false;
    bool m_iniciado = false;
};

void EscreveVeskIniServidor(const QString &pasta, const QString &raiz, const QString &senha)
{
    QFile arquivo(tcmce::CaminhoVeskIni(pasta));
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    arquivo.write(u"[VESK]\nAno=2012\nServidor=localhost\nSO_Servidor=LINUX\n"
                  u"Caminho_Base_Dados=%1\nDiretorio_Servidor=%1\n"
                  u"[TCMCE_CONEXAO]\nUsuario=%2\nSenha=%3\n"_s.arg(raiz, kUsuario, senha)
                      .toUtf8());
}

// The table the test reads, written on the embedded engine before the server owns the file.
void PreparaBanco(const QString &caminho)
{
    tcmce::CriaBancoFirebird(caminho, kUsuario);
    tcmce::ConfiguracaoVesk cfg;
    cfg.Usuario = kUsuario;
    cfg.Charset = u"UTF8"_s;
    const QString nome = tcmce::NovoNomeConexao(u"servidor_prepara"_s);
    {
        QSqlDatabase banco = tcmce::PreparaConexao(cfg, nome, caminho);
        ASSERT_TRUE(banco.open());
        tcmce::ExecutaScript(banco, uR"(
            CREATE TABLE TESTE_SERVIDOR (NOME VARCHAR(40));
            INSERT INTO TESTE_SERVIDOR VALUES ('Município de São José');
        )"_s);
        banco.close();
    }
    QSqlDatabase::removeDatabase(nome);
}

bool EsperaServidor(const tcmce::Tdm &dm)
{
    for (int tentativa = 0; tentativa < 80; ++tentativa) {
        if (dm.TestaConexao(u"VESK2012.FDB"_s, u"D"_s))
            return true;
        QThread::msleep(250);
    }
    return false;
}

TEST(ModoServidor, LeUmaLinhaPeloServidorFirebird)
{
    const QString motivo = MotivoParaPular();
    if (!motivo.isEmpty())
        GTEST_SKIP() << motivo.toStdString();

    QTemporaryDir pasta;
    const QString raiz = pasta.path() + u'/';
    const QString caminhoBanco = raiz + u"ARQ2012/VESK2012.FDB"_s;
    const QString senha = QUuid::createUuid().toString(QUuid::Id128).left(20);
    ASSERT_TRUE(QDir(raiz).mkdir(u"ARQ2012"_s));
    PreparaBanco(caminhoBanco);
    ASSERT_FALSE(HasFatalFailure());
    EscreveVeskIniServidor(pasta.path(), raiz, senha);
    // The server runs as user firebird and must own the database file.
    ASSERT_TRUE(Roda(u"chown"_s, {u"-R"_s, u"firebird:firebird"_s, pasta.path()}));

    ServidorDeTeste servidor(caminhoBanco, senha);
    ASSERT_TRUE(servidor.pronto()) << servidor.erro.toStdString();

    tcmce::Tdm dm(pasta.path());
    EXPECT_EQ(dm.NomeBanco(), u"localhost:"_s + caminhoBanco);
    ASSERT_TRUE(EsperaServidor(dm)) << "the server did not accept the connection";

    QSqlQuery consulta(dm.Conexao());
    ASSERT_TRUE(consulta.exec(uR"(
        SELECT T.NOME, A.MON$REMOTE_PROTOCOL
        FROM TESTE_SERVIDOR T
        CROSS JOIN MON$ATTACHMENTS A
        WHERE A.MON$ATTACHMENT_ID = CURRENT_CONNECTION)"_s));
    ASSERT_TRUE(consulta.next());
    EXPECT_EQ(consulta.value(0).toString(), u"Município de São José"_s);
    EXPECT_TRUE(consulta.value(1).toString().startsWith(u"TCP")) << "not through the server";

    // A wrong password gives the system's message and the password shows nowhere.
    QTemporaryDir outraPasta;
    EscreveVeskIniServidor(outraPasta.path(), raiz, u"SenhaErrada77"_s);
    tcmce::Tdm recusado(outraPasta.path());
    try {
        recusado.Conexao();
        ADD_FAILURE() << "a wrong password must not connect";
    } catch (const tcmce::ErroExecucao &erro) {
        EXPECT_EQ(erro.contexto(), u"Erro na Base de Dados"_s);
        EXPECT_FALSE((erro.descricao() + erro.comando()).contains(u"SenhaErrada77"));
    }
}

} // namespace
