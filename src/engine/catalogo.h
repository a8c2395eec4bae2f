#pragma once
// The 66 SIM file types of the 2012 layout, the document groups and the texts of the
// selection boxes. Fixed, part of the program.

#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>

namespace tcmce {

enum class Grupo { BAS, ORC, BAL, DCR, LCO, DCD, CRD, OUT, OSE, CPF, PAT, CTR };

struct ItemCatalogo {
    int codigo;
    const char *prefixo;      // "GE"
    const char *extensao;     // "BAS"
    const char *responsaveis; // letters of PR, CA, UG present: "PC" = PR and CA ("P","C","U")
    const char *tipos;        // kinds of sending: subset of "OMEA"
    const char16_t *descricao;

    QString Descricao() const { return QString::fromUtf16(descricao); }
    // "GE.BAS 101-GESTORES": the item of the file list.
    QString ItemLista() const;
};

const QVector<ItemCatalogo> &Catalogo();
const ItemCatalogo *ItemDoCatalogo(int codigo);

struct DefGrupo {
    Grupo grupo;
    const char *chave;       // "CheckBAS"
    const char16_t *legenda; // "Inf. Básicas (.BAS)"
    int tamanho;             // files counted by the run progress bar
    QVector<int> orcamento;  // files at reference "00"
    QVector<int> mensal;     // files at references "01" to "12"
};

const QVector<DefGrupo> &Grupos();
const DefGrupo &DefinicaoGrupo(Grupo grupo);

// Items of the selection boxes, in order.
const QStringList &ItensReferencia();  // "00 - Gerar Orçamento", "01 - Janeiro", ...
const QStringList &ItensResponsavel(); // "PR - Prefeitura", "CA - Câmara Municipal", ...
const QStringList &ItensTipoEnvio();   // "X - Padrão", ...

// Due rule: responsibility ("PR", "CA", "UG") and kind ('X', 'O', 'M', 'E', 'A').
bool ResponsavelAceito(const ItemCatalogo &item, const QString &responsavel);
bool TipoAceito(const ItemCatalogo &item, QChar tipo);

// File name: prefix + yyyymm + "." + extension, e.g. GE201203.BAS.
QString NomeArquivoSim(const ItemCatalogo &item, const QString &anoMesReferencia);

} // namespace tcmce
