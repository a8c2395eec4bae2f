/*
 * Lists the database's entities in a dialog and reports the one picked. The constructor sets up a
 * read-only table with one-row selection from kColunas, then preenche runs kConsulta and fills a
 * cell item for each field. Rows get alternating colours. Ok or a double click accepts the dialog.
 * escolhida reads the current row back by position, so the column order must match
 * EmpresaPesquisada's fields.
 */
#include "ui/pesquisaempresa.h"

#include "data/conjunto.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace tcmce {

namespace {

// Rows come back sorted by entity code, and that is the order they keep in the table.
const QString kConsulta = QStringLiteral(R"SQL(SELECT E.EMPRESA, E.NOME, E.CODMUNTCE
FROM TABEMPRESA E
ORDER BY E.EMPRESA)SQL");

// One table column: the query field it shows, its header and its starting width in pixels.
struct ColunaPesquisa {
    const char *campo;
    const char16_t *titulo;
    int largura;
};

// The order here fixes the positions escolhida reads: 0 is EMPRESA, 1 is NOME, 2 is CODMUNTCE.
constexpr ColunaPesquisa kColunas[] = {
    {"EMPRESA", u"ENTIDADE", 80},
    {"NOME", u"NOME", 380},
    {"CODMUNTCE", u"COD. MUNICÍPIO", 110},
};

} // namespace

TFrmPesquisaEmpresa::TFrmPesquisaEmpresa(const QSqlDatabase &banco, QWidget *pai) : QDialog(pai)
{
    setObjectName(QStringLiteral("FrmPesquisaEmpresa"));
    setWindowTitle(QStringLiteral("Pesquisa de Empresas"));

    m_grade = new QTableWidget(this);
    m_grade->setObjectName(QStringLiteral("DBGrid1"));
    m_grade->setColumnCount(int(std::size(kColunas)));
    QStringList titulos;
    for (const ColunaPesquisa &c : kColunas)
        titulos << QString::fromUtf16(c.titulo);
    m_grade->setHorizontalHeaderLabels(titulos);
    for (int i = 0; i < int(std::size(kColunas)); ++i)
        m_grade->setColumnWidth(i, kColunas[i].largura);
    // The last column absorbs any extra width when the dialog is resized.
    m_grade->horizontalHeader()->setStretchLastSection(true);
    m_grade->verticalHeader()->hide();
    m_grade->verticalHeader()->setDefaultSectionSize(22);
    m_grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grade->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grade->setSelectionMode(QAbstractItemView::SingleSelection);
    QPalette cores = m_grade->palette();
    // Both groups are set so the selected row keeps the same colour when the dialog loses focus.
    for (QPalette::ColorGroup grupo : {QPalette::Active, QPalette::Inactive}) {
        cores.setColor(grupo, QPalette::Highlight, CorSelecionada());
        cores.setColor(grupo, QPalette::HighlightedText, Qt::black);
    }
    m_grade->setPalette(cores);

    auto *botoes = new QDialogButtonBox(this);
    QPushButton *ok = botoes->addButton(QStringLiteral("&Ok"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("btnOk"));
    ok->setDefault(true);
    QPushButton *voltar = botoes->addButton(QStringLiteral("&Voltar"), QDialogButtonBox::RejectRole);
    voltar->setObjectName(QStringLiteral("btnVoltar"));
    connect(botoes, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(botoes, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // A double click accepts just as Ok does.
    connect(m_grade, &QTableWidget::cellDoubleClicked, this, &QDialog::accept);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_grade);
    layout->addWidget(botoes);
    resize(640, 420);

    // A failed query throws out of Conjunto::Abre, so the dialog is never completed.
    preenche(banco);
}

QColor TFrmPesquisaEmpresa::CorDaLinha(int indice)
{
    // 15134703 and 15726583 (red in the low byte).
    return indice % 2 == 0 ? QColor(239, 239, 230) : QColor(247, 247, 239);
}

QColor TFrmPesquisaEmpresa::CorSelecionada()
{
    return QColor(247, 222, 156); // 0x9CDEF7
}

void TFrmPesquisaEmpresa::preenche(const QSqlDatabase &banco)
{
    Conjunto empresas = Conjunto::Abre(banco, kConsulta, {}, QStringLiteral("Pesquisando as entidades"));
    // Rows are sized up front from the set's count and then filled in by walking the set.
    m_grade->setRowCount(empresas.quantidade());
    int linha = 0;
    for (empresas.primeiro(); !empresas.fim(); empresas.proximo(), ++linha) {
        for (int coluna = 0; coluna < int(std::size(kColunas)); ++coluna) {
            auto *celula = new QTableWidgetItem(empresas.texto(QLatin1String(kColunas[coluna].campo)));
            // Each cell carries its row colour, because the table's own alternating colours are
            // not used.
            celula->setBackground(CorDaLinha(linha));
            celula->setForeground(QColor(Qt::black));
            m_grade->setItem(linha, coluna, celula);
        }
    }
    // With the first row selected, Ok without a click returns the first entity. With no rows
    // nothing is selected and escolhida returns empty fields.
    if (empresas.quantidade() > 0)
        m_grade->selectRow(0);
}

EmpresaPesquisada TFrmPesquisaEmpresa::escolhida() const
{
    // currentRow is -1 when there is no current row.
    const int linha = m_grade->currentRow();
    if (linha < 0)
        return {};
    auto texto = [&](int coluna) {
        const QTableWidgetItem *celula = m_grade->item(linha, coluna);
        // A missing cell reads as an empty string instead of failing.
        return celula ? celula->text() : QString();
    };
    return {texto(0), texto(1), texto(2)};
}

} // namespace tcmce
