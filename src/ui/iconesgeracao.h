#pragma once
// Pictures of the generation window's buttons, drawn by the program.

#include <QIcon>

namespace tcmce {

enum class IconeBotao { Gerar, Cancelar, Imprimir, Pesquisar, Pasta };

QIcon IconeDoBotao(IconeBotao icone);

} // namespace tcmce
