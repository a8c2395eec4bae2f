#pragma once
// Starting programs for the person, and the program's own version.

#include <QString>
#include <QStringList>

namespace tcmce {

// Starts the program with its own argument list (never a glued command line) and does
// not wait for it. False when it could not be started.
bool ExecutaPrograma(const QString &programa, const QStringList &argumentos = {});

// "major.minor.release.build" of this build.
QString VersaoPrograma();

} // namespace tcmce
