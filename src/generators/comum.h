#pragma once
// What every generator shares: the walk of one file and the pieces of its lines.

#include "engine/motor.h"

#include <QStringView>

namespace tcmce {

// What one file needs beyond the common walk.
struct ArquivoSim {
    int codigo;
    QString (*consulta)(const ContextoGeracao &ctx);
    // Builds and writes the line(s) of the current row of cdsAux.
    void (*escreveLinha)(Motor &m);
    // Obligatory files log this remedy when they have no row (status "0"); the others
    // are just "no information" (status "3").
    QStringView solucaoSemRegistro = {};
    // Run-context values the file sets once it is due, before building its query.
    void (*preparaContexto)(ContextoGeracao &ctx) = nullptr;
};

// Start the file, open its query, walk the rows, add the cover-letter row, finish it.
void GeraArquivo(Motor &m, const ArquivoSim &arquivo);

// The three fields the BAS and ORC lines start with: file code, municipality and the
// budget year (Exercicio + "00").
LinhaSim LinhaComAnoOrcamento(const Motor &m);

// Logs a problem and marks the file as written with errors.
void RegistraErro(Motor &m, int coluna, const QString &id, const QString &erro, const QString &valorCampo,
                  const QString &solucao);

} // namespace tcmce
