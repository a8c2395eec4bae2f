#pragma once
// The generation window's work tables: error log, cover letter, entities, labels,
// and their XML files in the program folder.

#include "data/tabelalocal.h"

#include <QString>

namespace tcmce {

struct TabelasTrabalho {
    explicit TabelasTrabalho(QString pastaPrograma);

    QString pastaPrograma;
    TabelaLocal CdsLOG;      // SEQ, STATUS, TIPO, ID, ERRO, SOLUCAO, CORRIGIR, LINHA
    TabelaLocal CdsOficio;   // CODIGO, ORDEM, TIPO, ARQUIVO, DESCRICAO, LINHAS, VALOR, OBS
    TabelaLocal CdsEnt;      // CODIGO, NOME, LOTE
    TabelaLocal CdsEtiqueta; // LISTA, MUNICIPIO, ENTIDADE, DISCO, BACKUP, PREFEITO

    QString caminhoLog() const;      // LOG_ERROS.XML
    QString caminhoOficio() const;   // DOC_OFICIO.XML
    QString caminhoEntidade() const; // DOC_ENTIDADE.XML
    QString caminhoEtiqueta() const; // DOC_ETIQUETA.XML

    // Deletes the four files left by an earlier run (the window does this on show).
    void apagaArquivos() const;
};

} // namespace tcmce
