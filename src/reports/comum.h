#pragma once
// Helpers the three layouts share.

#include "data/tabelalocal.h"

#include <QString>

namespace tcmce {

// A field of a work table as text; a missing field or a null value reads as empty.
inline QString Campo(const TabelaLocal &tabela, int linha, const char *nome)
{
    return tabela.valor(linha, QLatin1String(nome)).toString();
}

} // namespace tcmce
