/*
 * Reads the demo database's SQL scripts from the program's Qt resources as UTF-8 text; a resource
 * that cannot be opened gives an empty string.
 */
#include "scripts.h"

#include <QFile>

namespace tcmce {

namespace {
QString LeRecurso(const QString &nome)
{
    QFile arquivo(nome);
    if (!arquivo.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(arquivo.readAll());
}
} // namespace

QString ScriptEsquema()
{
    return LeRecurso(QStringLiteral(":/db/schema.sql"));
}
QString ScriptDemo()
{
    return LeRecurso(QStringLiteral(":/db/demo.sql"));
}

} // namespace tcmce
