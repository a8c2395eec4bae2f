/*
 * Builds a demo installation in a chosen folder: writes vesk.ini pointing at the folder, creates
 * the Firebird database under ARQ2012, then runs the schema script and the demo script through a
 * Tdm opened on that folder. Usage problems, an existing database or a folder that cannot be made
 * give exit code 2 before anything is written; an ErroExecucao from any later step gives code 3.
 */
#include "cli/cli.h"

#include "common/ini.h"
#include "config/criabanco.h"
#include "config/tdm.h"
#include "data/erros.h"
#include "scripts.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFile>

namespace tcmce {

namespace {

const QString kAnoDemo = QStringLiteral("2012");

// vesk.ini in local mode pointing at the demo folder itself.
void GravaVeskIni(const QString &pasta)
{
    ArquivoIni ini(QDir(pasta).filePath(QStringLiteral("vesk.ini")));
    // The stored path uses native separators and ends with a separator, e.g. /tmp/demo/ on Unix.
    const QString caminho = QDir::toNativeSeparators(pasta) + QDir::separator();
    // Either failed write throws ErroExecucao, which ComandoDemo turns into exit code 3.
    if (!ini.gravaTexto(QStringLiteral("VESK"), QStringLiteral("Ano"), kAnoDemo) ||
        !ini.gravaTexto(QStringLiteral("VESK"), QStringLiteral("Caminho_Base_Dados"), caminho))
        throw ErroExecucao(QStringLiteral("Não foi possível gravar ") + ini.caminho());
}

} // namespace

int ComandoDemo(const QStringList &argumentos, QTextStream &saida, QTextStream &erros)
{
    QCommandLineParser p;
    p.setApplicationDescription(
        QStringLiteral("Cria uma instalação de demonstração com um município fictício."));
    p.addHelpOption();
    p.addOption({QStringLiteral("pasta"), QStringLiteral("Pasta da instalação (criada se preciso)."),
                 QStringLiteral("DIR")});
    // QCommandLineParser takes the first element as the program name, so the arguments are
    // prefixed with one.
    if (!p.parse(QStringList{QStringLiteral("tcmce-sim demo")} + argumentos) ||
        !p.isSet(QStringLiteral("pasta"))) {
        // A parse error shows its own text; a missing --pasta shows a fixed hint, both followed by
        // the help.
        erros << (p.errorText().isEmpty() ? QStringLiteral("Informe --pasta DIR.") : p.errorText()) << u'\n'
              << p.helpText();
        return SaidaRecusada;
    }
    const QString pasta = QDir(p.value(QStringLiteral("pasta"))).absolutePath();
    // For --pasta /tmp/demo the database is /tmp/demo/ARQ2012/VESK2012.FDB.
    const QString pastaDados = QDir(pasta).filePath(QStringLiteral("ARQ") + kAnoDemo);
    const QString banco =
        QDir(pastaDados).filePath(QStringLiteral("VESK") + kAnoDemo + QStringLiteral(".FDB"));
    // An existing database is never overwritten: the command refuses before creating or writing
    // anything.
    if (QFile::exists(banco)) {
        erros << QStringLiteral("Já existe um banco de dados em ") << QDir::toNativeSeparators(banco)
              << QStringLiteral(".\nEscolha outra pasta ou apague a instalação anterior.\n");
        return SaidaRecusada;
    }
    // mkpath creates the demo folder and ARQ2012 together and also succeeds when they already
    // exist.
    if (!QDir().mkpath(pastaDados)) {
        erros << QStringLiteral("Não foi possível criar a pasta ") << QDir::toNativeSeparators(pastaDados)
              << u'\n';
        return SaidaRecusada;
    }
    // A failure partway leaves whatever was already created in place; the database check above
    // then refuses a second attempt in the same folder.
    try {
        GravaVeskIni(pasta);
        // The application user owns the demo database, so it may create the tables.
        CriaBancoFirebird(banco, LeConfiguracaoVesk(pasta).Usuario);
        Tdm dm(pasta);
        ExecutaScript(dm.Conexao(), ScriptEsquema());
        ExecutaScript(dm.Conexao(), ScriptDemo());
    } catch (const ErroExecucao &erro) {
        erros << erro.descricao() << u'\n';
        return SaidaAbandonada;
    }
    saida << QStringLiteral("Instalação de demonstração criada em ") << QDir::toNativeSeparators(pasta)
          << u'\n' << QStringLiteral("Banco de dados: ") << QDir::toNativeSeparators(banco) << u'\n';
    return SaidaSucesso;
}

} // namespace tcmce
