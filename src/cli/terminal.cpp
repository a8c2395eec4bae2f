/*
 * Tells whether standard error is a terminal, using _isatty on Windows and isatty elsewhere.
 */
#include "cli/terminal.h"

#ifdef _WIN32
#include <io.h>
#include <stdio.h>
#else
#include <unistd.h>
#endif

namespace tcmce {

bool ErroEhTerminal()
{
#ifdef _WIN32
    return _isatty(_fileno(stderr)) != 0;
#else
    return isatty(STDERR_FILENO) != 0;
#endif
}

} // namespace tcmce
