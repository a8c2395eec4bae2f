/*
 * Maps the run's responsibility index to its two-letter code; it is empty when unset.
 */
#include "engine/contexto.h"

namespace tcmce {

QString ContextoGeracao::SiglaResponsavel() const
{
    switch (Responsavel) {
    case 0:
        return QStringLiteral("PR");
    case 1:
        return QStringLiteral("CA");
    case 2:
        return QStringLiteral("UG");
    default:
        return {};
    }
}

} // namespace tcmce
