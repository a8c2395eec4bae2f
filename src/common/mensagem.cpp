/*
 * Maps each message kind to the caption a box gets when none is given; Outro leaves the switch and
 * takes the application's title.
 */
#include "common/mensagem.h"

namespace tcmce {

QString TituloMensagem(TipoMensagem tipo)
{
    switch (tipo) {
    case TipoMensagem::Aviso:
        return QStringLiteral("Atenção");
    case TipoMensagem::Erro:
        return QStringLiteral("Erro");
    case TipoMensagem::Informacao:
        return QStringLiteral("Informação");
    case TipoMensagem::Confirmacao:
        return QStringLiteral("Confirmação");
    case TipoMensagem::Outro:
        break;
    }
    return QString::fromUtf16(kTituloAplicacao);
}

} // namespace tcmce
