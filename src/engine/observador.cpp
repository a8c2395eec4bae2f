/*
 * Maps each status image to its caption in the legend. Advertencia, and any value outside the
 * enum, reach the warning caption after the switch.
 */
#include "engine/observador.h"

namespace tcmce {

QString LegendaDoStatus(ImagemStatus imagem)
{
    switch (imagem) {
    case ImagemStatus::DadosIncorretos:
        return QStringLiteral("Dados incorretos");
    case ImagemStatus::ComSucesso:
        return QStringLiteral("Com Sucesso");
    case ImagemStatus::SendoPreenchido:
        return QStringLiteral("Sendo Preenchido");
    case ImagemStatus::NenhumaInformacao:
        return QStringLiteral("Nenhuma Informação");
    case ImagemStatus::Advertencia:
        break;
    }
    return QStringLiteral("Advertência ou Não Gerado por este Módulo");
}

} // namespace tcmce
