#pragma once
// Creates a Firebird database file (dialect 3, WIN1252) through the client library
// and runs SQL scripts on it: the demo installation and the test fixtures use it.

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

namespace tcmce {

// Throws ErroExecucao when the file exists already or cannot be created.
void CriaBancoFirebird(const QString &caminhoFdb, const QString &usuario = QStringLiteral("SYSDBA"));

// Splits a script into statements at ';' (outside quotes, quoted identifiers and
// comments); comments are dropped, empty statements too. No SET TERM.
QStringList DivideScript(const QString &script);

// Runs the statements of a script in order in one transaction, committing after each
// statement that changes the structure (the engine needs that before the new objects
// are used). isql directives (COMMIT, SET NAMES, SET SQL DIALECT) are skipped. Throws
// ErroExecucao carrying the failing statement; the open part is rolled back.
void ExecutaScript(QSqlDatabase &banco, const QString &script);

} // namespace tcmce
