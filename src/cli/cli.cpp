/*
 * Dispatches the command line to its sub-commands by the first argument and resolves the
 * installation folder. ExecutaLinhaDeComando hands the remaining arguments to gerar, demo or
 * relatorio along with streams on standard output and standard error, prints the usage for --help
 * or -h, and refuses anything else with the usage on standard error.
 */
#include "cli/cli.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcessEnvironment>

namespace tcmce {

namespace {

const char kUso[] = R"(Uso: tcmce-sim <comando> [opções]

Comandos:
  gerar      gera os arquivos do SIM (uma remessa), como a janela de geração
  demo       cria uma instalação de demonstração (banco embutido, sem servidor)
  relatorio  grava em PDF o ofício, as etiquetas ou o relatório de erros da última geração

Use "tcmce-sim <comando> --help" para as opções de cada comando.
)";

} // namespace

// A relative path in the option or the variable becomes absolute against the current directory; an
// empty variable counts as unset.
QString PastaInstalacao(const QString &opcao)
{
    if (!opcao.isEmpty())
        return QDir(opcao).absolutePath();
    const QString ambiente =
        QProcessEnvironment::systemEnvironment().value(QStringLiteral("TCMCE_INSTALACAO"));
    if (!ambiente.isEmpty())
        return QDir(ambiente).absolutePath();
    return QCoreApplication::applicationDirPath();
}

int ExecutaLinhaDeComando(const QStringList &argumentos)
{
    QTextStream saida(stdout);
    QTextStream erros(stderr);
    // value(0) gives an empty string when there are no arguments, which falls to the
    // unknown-command branch and exit code 2.
    const QString comando = argumentos.value(0);
    const QStringList resto = argumentos.mid(1);
    if (comando == QLatin1String("gerar"))
        return ComandoGerar(resto, saida, erros);
    if (comando == QLatin1String("demo"))
        return ComandoDemo(resto, saida, erros);
    if (comando == QLatin1String("relatorio"))
        return ComandoRelatorio(resto, saida, erros);
    if (comando == QLatin1String("--help") || comando == QLatin1String("-h")) {
        saida << QString::fromUtf8(kUso);
        return SaidaSucesso;
    }
    erros << QStringLiteral("Comando desconhecido: ") << comando << u'\n' << QString::fromUtf8(kUso);
    return SaidaRecusada;
}

} // namespace tcmce
