#include "engine/escolhas.h"

namespace tcmce {

namespace {
bool GrupoDoOrcamento(Grupo g)
{
    return g == Grupo::ORC || g == Grupo::CPF || g == Grupo::BAS;
}
} // namespace

QChar EscolhasGeracao::letraTipoEnvio() const
{
    const auto &itens = ItensTipoEnvio();
    // Out-of-range indexes fall back to 'X'.
    return tipoEnvio >= 0 && tipoEnvio < itens.size() ? itens.at(tipoEnvio).at(0) : QChar(u'X');
}

void AplicaReferencia(EscolhasGeracao &escolhas)
{
    // With no reference chosen, the ticks are left as they are.
    if (escolhas.referencia < 0)
        return;
    escolhas.grupos.clear();
    for (const DefGrupo &g : Grupos()) {
        const bool marcado = escolhas.referencia == 0 ? GrupoDoOrcamento(g.grupo) : g.grupo != Grupo::ORC;
        if (marcado)
            escolhas.grupos.insert(g.grupo);
    }
}

bool GrupoHabilitado(Grupo grupo, int referencia)
{
    if (referencia == 0)
        return GrupoDoOrcamento(grupo);
    if (referencia > 0)
        return grupo != Grupo::ORC;
    return true;
}

void AplicaMarcarTodos(EscolhasGeracao &escolhas, bool marcado)
{
    escolhas.marcarTodos = marcado;
    escolhas.grupos.clear();
    for (const DefGrupo &g : Grupos()) {
        const bool entra = escolhas.referencia == 0 ? GrupoDoOrcamento(g.grupo) : g.grupo != Grupo::ORC;
        if (entra && marcado)
            escolhas.grupos.insert(g.grupo);
    }
}

} // namespace tcmce
