#pragma once
// "Pesquisa de Empresas": the entities of the database, one of which the generation
// window takes for its entity and municipality fields.

#include <QDialog>
#include <QSqlDatabase>
#include <QString>

class QTableWidget;

namespace tcmce {

struct EmpresaPesquisada {
    QString EMPRESA;
    QString NOME;
    QString CODMUNTCE;
};

class TFrmPesquisaEmpresa : public QDialog {
    Q_OBJECT
public:
    // Reads the list at once; throws ErroExecucao when the query fails.
    explicit TFrmPesquisaEmpresa(const QSqlDatabase &banco, QWidget *pai = nullptr);

    QTableWidget *grade() const { return m_grade; }
    // The current row; all empty when the list has none.
    EmpresaPesquisada escolhida() const;

    // Rows of the list, first one 0, and the selected row.
    static QColor CorDaLinha(int indice);
    static QColor CorSelecionada();

private:
    void preenche(const QSqlDatabase &banco);

    QTableWidget *m_grade = nullptr;
};

} // namespace tcmce
