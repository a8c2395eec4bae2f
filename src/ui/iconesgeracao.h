#pragma once
// Pictures of the generation window's buttons, drawn by the program.

#include <QIcon>
#include <QPixmap>

class QPainter;

namespace tcmce {

// A square picture drawn on a 16 x 16 grid and scaled to `lado` pixels.
QPixmap DesenhaNaGrade(int lado, void (*desenho)(QPainter &p));

enum class IconeBotao { Gerar, Cancelar, Imprimir, Pesquisar, Pasta };

QIcon IconeDoBotao(IconeBotao icone);

} // namespace tcmce
