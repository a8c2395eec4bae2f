#pragma once
// The status list of the generation window: one row per file of the run with its state
// image, in alternating colours, and the legend of the five images under it.

#include "engine/observador.h"

#include <QColor>
#include <QIcon>
#include <QTreeWidget>

namespace tcmce {

// The five state images, drawn by the program (no image files to lose).
QIcon ImagemDoStatus(ImagemStatus imagem);
QPixmap PixmapDoStatus(ImagemStatus imagem, int lado = 16);

class ListaStatus : public QTreeWidget {
    Q_OBJECT
public:
    enum Coluna { ArquivoGerado, Descricao, Linhas, Data, Tamanho, SalvoEm, QuantidadeColunas };

    explicit ListaStatus(QWidget *pai = nullptr);

    // A file found due: its row at the end, made current and scrolled to.
    void adiciona(const LinhaStatus &linha);
    // The file finished: its columns and image. Rows out of range are ignored.
    void atualiza(int indice, const LinhaStatus &linha);

    ImagemStatus imagem(int indice) const;
    QString texto(int indice, Coluna coluna) const;

    // Even rows and odd rows of the list.
    static QColor CorDaLinha(int indice);
    // The two columns that share what the fixed ones leave.
    static int LarguraVariavel(int larguraLista);

protected:
    void resizeEvent(QResizeEvent *evento) override;

private:
    void pinta(QTreeWidgetItem *item, const LinhaStatus &linha);
};

// The five images with their captions, in a row.
class LegendaStatus : public QWidget {
    Q_OBJECT
public:
    explicit LegendaStatus(QWidget *pai = nullptr);
};

} // namespace tcmce
