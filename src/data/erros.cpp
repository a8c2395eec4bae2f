/*
 * Holds the three texts of a failure; what() carries texto alone, while descricao puts contexto, a
 * colon and a line break before it.
 */
#include "data/erros.h"

namespace tcmce {

ErroExecucao::ErroExecucao(QString texto, QString comando, QString contexto)
    : std::runtime_error(texto.toStdString()), m_texto(std::move(texto)), m_comando(std::move(comando)),
      m_contexto(std::move(contexto))
{
}

QString ErroExecucao::descricao() const
{
    if (m_contexto.isEmpty())
        return m_texto;
    return m_contexto + QStringLiteral(":\n") + m_texto;
}

} // namespace tcmce
