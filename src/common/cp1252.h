#pragma once
// Windows-1252 encoder for SIM files: Latin-1 plus the 32 code points 0x80-0x9F.
// Characters the code page cannot hold become '?'.

#include <QByteArray>
#include <QString>

namespace tcmce {
QByteArray ParaCp1252(const QString &texto);
QString DeCp1252(const QByteArray &bytes);
} // namespace tcmce
