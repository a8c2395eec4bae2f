#pragma once
// The list grid: read-only rows in alternating colours, the current row and the focused
// cell marked, sorted by a click on a column title with an arrow beside it.

#include "data/tabelalocal.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QStringList>
#include <QTableView>
#include <QVector>

namespace tcmce {

// A TabelaLocal shown in a grid. Sorting is held as index definitions in pairs named
// "idx" + field + "Asc" and "idx" + field + "Dec" (the second descending), one in use.
class ModeloTabela : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ModeloTabela(QObject *pai = nullptr);

    // Columns: field names and titles, in the order shown.
    void defineColunas(const QStringList &campos, const QStringList &titulos);
    void defineTabela(const TabelaLocal &tabela); // copies the rows; drops the sort
    const TabelaLocal &tabela() const { return m_tabela; }
    QString campo(int coluna) const;
    // Row of tabela() shown at a grid row (the sort changes what each row shows).
    int linhaDaTabela(int linha) const { return m_ordem.value(linha, -1); }

    // The index in use ("" when none), every index defined so far, and what the one in
    // use means for the grid: the sorted column (-1 when none) and its direction.
    QString indiceAtual() const { return m_indice; }
    QStringList indicesDefinidos() const { return m_indices; }
    int colunaOrdenada() const;
    bool ordemDescendente() const;
    void ordena(int coluna, bool descendente);

    int rowCount(const QModelIndex &pai = {}) const override;
    int columnCount(const QModelIndex &pai = {}) const override;
    QVariant data(const QModelIndex &indice, int papel) const override;
    QVariant headerData(int secao, Qt::Orientation orientacao, int papel) const override;

private:
    Qt::Alignment alinhamento(int coluna) const;

    TabelaLocal m_tabela;
    QVector<int> m_ordem;
    QStringList m_campos, m_titulos;
    QStringList m_indices;
    QString m_indice;
};

// A click on a column title of a grid over a ModeloTabela: ascending on a new column,
// toggling on the same one; the first row becomes the current one. Grids over any other
// model are left as they are.
void OrdenaPorColuna(QTableView &grade, int coluna);

class TVESKDBGrid : public QTableView {
    Q_OBJECT
public:
    explicit TVESKDBGrid(QWidget *pai = nullptr);

    QColor CorImpar{218, 218, 197}; // rows with an odd record number (the first row is 1)
    QColor CorPar{236, 236, 217};
    QColor CorLinha{192, 220, 192}; // the current row
    QColor CorFoco{210, 230, 210};  // the focused cell, drawn with black text
    bool cliqueNoTitulo = true;     // false in the liquidation search

    // Background a data cell is painted with now.
    QColor CorDaCelula(const QModelIndex &indice) const;
    bool celulaComFoco(const QModelIndex &indice) const;

    void setModel(QAbstractItemModel *modelo) override;

private:
    void tituloClicado(int coluna);
};

} // namespace tcmce
