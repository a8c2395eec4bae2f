#include "generators/geradores.h"

#include <array>
#include <utility>

namespace tcmce {

namespace {
// Adding a file = one function and one row here.
constexpr std::array<std::pair<int, Gerador>, 13> kGeradores{{
    {101, Gera101},
    {103, Gera103},
    {104, Gera104},
    {106, Gera106},
    {107, Gera107},
    {108, Gera108},
    {109, Gera109},
    {200, Gera200},
    {201, Gera201},
    {202, Gera202},
    {203, Gera203},
    {204, Gera204},
    {205, Gera205},
}};
} // namespace

Gerador GeradorDoArquivo(int codigo)
{
    for (const auto &[c, g] : kGeradores)
        if (c == codigo)
            return g;
    return nullptr;
}

} // namespace tcmce
