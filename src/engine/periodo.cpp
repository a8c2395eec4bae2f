/*
 * Turns a reference and a year into quoted SQL date literals for the first and last day of the
 * month, plus the yyyymm text. References 0 and 1 both give month 01, and 3 gives "'01.03.yyyy'".
 */
#include "engine/periodo.h"

#include "common/formatacao.h"

namespace tcmce {

Periodo PeriodoDaReferencia(int referencia, int exercicio)
{
    // The budget reference "00" works on January.
    const int mes = referencia <= 0 ? 1 : referencia;
    const QString mm = QStringLiteral("%1").arg(mes, 2, 10, QLatin1Char('0'));
    const QString yyyy = QString::number(exercicio);
    const QString dd = QStringLiteral("%1").arg(DiasNoMes(mes, exercicio), 2, 10, QLatin1Char('0'));
    Periodo p;
    p.dataInicial = QStringLiteral("'01.") + mm + u'.' + yyyy + u'\'';
    p.dataFinal = u'\'' + dd + u'.' + mm + u'.' + yyyy + u'\'';
    p.anoMesReferencia = yyyy + mm;
    return p;
}

} // namespace tcmce
