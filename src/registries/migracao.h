#pragma once
// One-time fix-ups of the court codes kept in the accounting database.

#include <QSqlDatabase>
#include <QStringList>

namespace tcmce {

// DESDIS then RECDIS: while no row of a table has COD_TCE, its codes move from BALCO_TCE
// to COD_TCE. Returns the tables migrated. Throws ErroExecucao on a database error.
QStringList MigraCodigosTce(QSqlDatabase &banco);

} // namespace tcmce
