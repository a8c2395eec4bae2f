#include "ui/programa.h"

#include <QProcess>

namespace tcmce {

bool ExecutaPrograma(const QString &programa, const QStringList &argumentos)
{
    return QProcess::startDetached(programa, argumentos);
}

QString VersaoPrograma()
{
    // Always four numbers, as the version block of an executable carries them.
    QStringList partes = QStringLiteral(TCMCE_VERSAO).split(u'.');
    while (partes.size() < 4)
        partes << QStringLiteral("0");
    return partes.mid(0, 4).join(u'.');
}

} // namespace tcmce
