#pragma once
// A message box as a value: the layer that decides shows it (window or terminal).

#include <QString>

namespace tcmce {

enum class TipoMensagem { Aviso, Erro, Informacao, Confirmacao, Outro };

struct CaixaMensagem {
    TipoMensagem tipo = TipoMensagem::Informacao;
    QString titulo;
    QString texto;
};

// The caption of a message box when none is given: "Atenção", "Erro", "Informação",
// "Confirmação", or the application's title for any other kind.
QString TituloMensagem(TipoMensagem tipo);

inline constexpr char16_t kTituloAplicacao[] = u"TCM-CE [2012]";

} // namespace tcmce
