#pragma once
// The reference rule: which month a reference means and its SQL date literals.

#include <QString>

namespace tcmce {

struct Periodo {
    QString dataInicial;      // '01.mm.yyyy' with its apostrophes
    QString dataFinal;        // 'dd.mm.yyyy' with its apostrophes
    QString anoMesReferencia; // yyyymm of dataFinal
};

// referencia: 0 for "00" (budget, month 01), 1..12 for the months.
Periodo PeriodoDaReferencia(int referencia, int exercicio);

} // namespace tcmce
