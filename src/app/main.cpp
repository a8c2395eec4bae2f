#include "cli/cli.h"

#include <QCoreApplication>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tcmce-sim"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TCMCE_VERSAO));
    return tcmce::ExecutaLinhaDeComando(QCoreApplication::arguments().mid(1));
}
