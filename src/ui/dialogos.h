#pragma once
// Small dialogs several windows use.

#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QProgressBar;
class QTreeView;
class QFileSystemModel;

namespace tcmce {

// "Selecione o Diretório": a folder tree; the result always ends with a separator.
class TfrmOpenDiretorio : public QDialog {
    Q_OBJECT
public:
    explicit TfrmOpenDiretorio(QWidget *pai = nullptr, const QString &inicial = {});
    // Empty when the person left with "Sair".
    QString DiretorioSelecionado() const { return m_selecionado; }

    // The selected folder as the status line shows it (native separators, one appended).
    QString linhaDeStatus() const;
    void selecionaPasta(const QString &pasta);

    // The buttons. novaPasta is "Nova Pasta" after the name was typed.
    void selecionar();
    void novaPasta(const QString &nome);
    void deletarPasta();
    void sair();

private:
    void pedeNomeDaPasta();
    void mostraSelecionada();
    void pastaLida(const QString &pasta);

    QTreeView *m_arvore = nullptr;
    QFileSystemModel *m_modelo = nullptr;
    QLabel *m_status = nullptr;
    QString m_selecionado;
    QString m_aguardandoPasta; // scroll to the selection once this folder is read
};

// "Selecione o Aplicativo de Edição de Texto para Visualizar os Arquivos": the editor the
// generation window opens files with, kept as key "BLOCO_NOTAS" of section "TCMCE".
class TfrmCaminhoNotas : public QDialog {
    Q_OBJECT
public:
    // caminhoParametros: the TCMCEPARAM.ini of the year's data folder.
    explicit TfrmCaminhoNotas(QString caminhoParametros, QWidget *pai = nullptr);
    QLineEdit *campo() const { return m_campo; }
    bool salvar(); // "&Salvar": says whether the setting was written

private:
    void procuraAplicativo();

    QString m_caminhoParametros;
    QLineEdit *m_campo = nullptr;
};

// "Copiar Arquivo para Diretório de Exportação": the caller fills both fields first.
class TfrmCopiaArquivo : public QDialog {
    Q_OBJECT
public:
    explicit TfrmCopiaArquivo(QWidget *pai = nullptr);
    QLineEdit *origem() const { return m_origem; }
    QLineEdit *destino() const { return m_destino; }
    bool copiar(); // "Copiar Arquivo"; tells the truth when the copy fails

private:
    QLineEdit *m_origem = nullptr;
    QLineEdit *m_destino = nullptr;
};

// "Aguarde...": borderless wait window with a gauge. The caller shows it (not modal), sets
// the gauge's maximum, advances it and destroys the window when done.
class Tfrmaguarde : public QDialog {
    Q_OBJECT
public:
    explicit Tfrmaguarde(QWidget *pai = nullptr);
    QProgressBar *gauge() const { return m_gauge; }

protected:
    void showEvent(QShowEvent *evento) override;

private:
    QProgressBar *m_gauge = nullptr;
};

} // namespace tcmce
