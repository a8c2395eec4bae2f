// Start-up: with a sub-command the program runs headless; otherwise it opens the main window.

#include "cli/cli.h"
#include "common/mensagem.h"
#include "config/tdm.h"
#include "ui/principal.h"

#include <QApplication>
#include <QByteArrayList>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLocale>
#include <QScreen>

namespace {

enum class Modo { Janela, LinhaDeComando, Relatorio };

Modo ModoDaExecucao(int argc, char *argv[])
{
    if (argc < 2)
        return Modo::Janela;
    const QByteArray comando(argv[1]);
    if (comando == "relatorio")
        return Modo::Relatorio;
    const QByteArrayList semJanela{"gerar", "demo", "--help", "-h"};
    return semJanela.contains(comando) ? Modo::LinhaDeComando : Modo::Janela;
}

struct ArgumentosJanela {
    QString instalacao;
    QString usuario;
};

// argumentos: with the program's name first. The accounting product starts the program as
// `tcmce-sim <x> <user>`; "--instalacao DIR" may come anywhere and is not counted.
ArgumentosJanela LeArgumentosJanela(QStringList argumentos)
{
    ArgumentosJanela lidos;
    const qsizetype opcao = argumentos.indexOf(QStringLiteral("--instalacao"));
    if (opcao > 0 && opcao + 1 < argumentos.size()) {
        lidos.instalacao = argumentos.at(opcao + 1);
        argumentos.remove(opcao, 2);
    }
    lidos.usuario = argumentos.value(2);
    return lidos;
}

void ConfiguraAplicacao(const QString &nome)
{
    QCoreApplication::setApplicationName(nome);
    QCoreApplication::setApplicationVersion(QStringLiteral(TCMCE_VERSAO));
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
}

int AbreJanela(int argc, char *argv[])
{
    QApplication aplicacao(argc, argv);
    ConfiguraAplicacao(QString::fromUtf16(tcmce::kTituloAplicacao));
    QApplication::setWindowIcon(tcmce::IconePrograma());
    const ArgumentosJanela argumentos = LeArgumentosJanela(QCoreApplication::arguments());

    tcmce::Tdm dm(tcmce::PastaInstalacao(argumentos.instalacao));
    tcmce::TFrmPrincipalTCMCE janela(dm, argumentos.usuario);
    // Queued: the loop below must be running for exit() to end it.
    QObject::connect(
        &janela, &tcmce::TFrmPrincipalTCMCE::finalizaPrograma, &aplicacao, [] { QCoreApplication::exit(1); },
        Qt::QueuedConnection);
    // Without a window manager "maximised" means nothing: fill the work area first.
    if (const QScreen *tela = QGuiApplication::primaryScreen())
        janela.setGeometry(tela->availableGeometry());
    janela.showMaximized();
    return QApplication::exec();
}

int GravaRelatorio(int argc, char *argv[])
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    // PDF reports need fonts, not a screen: without one, draw off-screen.
    if (!qEnvironmentVariableIsSet("DISPLAY") && !qEnvironmentVariableIsSet("WAYLAND_DISPLAY") &&
        !qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
    QGuiApplication aplicacao(argc, argv);
    ConfiguraAplicacao(QStringLiteral("tcmce-sim"));
    return tcmce::ExecutaLinhaDeComando(QCoreApplication::arguments().mid(1));
}

int ExecutaComando(int argc, char *argv[])
{
    QCoreApplication aplicacao(argc, argv);
    ConfiguraAplicacao(QStringLiteral("tcmce-sim"));
    return tcmce::ExecutaLinhaDeComando(QCoreApplication::arguments().mid(1));
}

} // namespace

int main(int argc, char *argv[])
{
    switch (ModoDaExecucao(argc, argv)) {
    case Modo::Relatorio:
        return GravaRelatorio(argc, argv);
    case Modo::LinhaDeComando:
        return ExecutaComando(argc, argv);
    case Modo::Janela:
        break;
    }
    return AbreJanela(argc, argv);
}
