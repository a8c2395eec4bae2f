#pragma once
// The choices of one generation run, as the window or the command line hold them.

#include "engine/catalogo.h"

#include <QSet>
#include <QString>

namespace tcmce {

struct EscolhasGeracao {
    int referencia = -1;  // item of ItensReferencia(): 0 = "00", 1..12 the months; -1 none
    int responsavel = -1; // item of ItensResponsavel(): 0 PR, 1 CA, 2 UG; -1 none
    int tipoEnvio = 0;    // item of ItensTipoEnvio(); -1 none (the run then takes "X")
    QString municipio;    // court code of the municipality (edMunicipio)
    QString empresa;      // TABEMPRESA.EMPRESA typed (edEmpresa)
    QString nomeEmpresa;  // lblNome caption
    QString caminho;      // chosen output folder (edCaminho)
    bool consolidar = false;
    QSet<Grupo> grupos; // ticked group boxes
    bool marcarTodos = false;
    QSet<int> desmarcados; // files unticked in the file list

    bool grupoMarcado(Grupo g) const { return grupos.contains(g); }
    QChar letraTipoEnvio() const;
};

// Reference change: ticks and clears the group boxes as the reference rule says.
void AplicaReferencia(EscolhasGeracao &escolhas);
// Whether a group box is enabled at a reference.
bool GrupoHabilitado(Grupo grupo, int referencia);
// "Marcar Todos" clicked with the state `marcado`.
void AplicaMarcarTodos(EscolhasGeracao &escolhas, bool marcado);

} // namespace tcmce
