#pragma once
// The one platform question of the command line: is standard error a terminal?

namespace tcmce {
bool ErroEhTerminal();
} // namespace tcmce
