#pragma once
// The program's help: HTML pages beside the program, opened in the system browser.

#include <QString>

class QWidget;

namespace tcmce {

// topico: as the windows name it, e.g. "::/TCM_CE_SIM_PG1.htm". Shows the missing-help
// box when the page cannot be found.
void AbreAjuda(const QString &topico, QWidget *pai = nullptr);

// Where the page of a topic is looked up (for tests); empty when it does not exist.
QString PaginaDeAjuda(const QString &topico);

} // namespace tcmce
