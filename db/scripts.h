#pragma once
// The demo database's scripts, compiled into the program.

#include <QString>

namespace tcmce {
QString ScriptEsquema(); // tables, views and grants
QString ScriptDemo();    // the fictional municipality
} // namespace tcmce
