#pragma once
// The generation window's choices remembered in "TCMCEPARAM.ini", section "TCMCE".

#include "engine/escolhas.h"

#include <QString>

namespace tcmce {

// Missing or unreadable file, or garbage values: the defaults. A stored reference
// outside 0..12 leaves the reference empty.
EscolhasGeracao LeParametros(const QString &caminhoIni);
// Returns false when the file cannot be written.
bool SalvaParametros(const QString &caminhoIni, const EscolhasGeracao &escolhas);
// "BLOCO_NOTAS": path of the text editor.
QString LeCaminhoEditor(const QString &caminhoIni);

} // namespace tcmce
