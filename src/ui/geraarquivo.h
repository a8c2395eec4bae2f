/*
 * Declares the remittance window as both a QWidget and an ObservadorGeracao, so one object holds
 * the controls and also receives the engine's callbacks about status lines, progress bars, error
 * counts, messages, focus and redraws. The engine is owned through a unique_ptr to Geracao. The
 * window keeps the last ResultadoGeracao and a running flag, which the read-only accessors expose.
 * The three std::function members are the routes out for message boxes, launching an external
 * program and previewing a report. The private montaTela family builds the layout piece by piece,
 * each builder returning the widget it made and filling the control pointers, which start as null.
 */
#pragma once
// "Gera Arquivo TXT": the window where a remittance is prepared and run. It holds the
// choices and shows the run; the engine decides everything else and talks back through
// the observer interface.

#include "engine/escolhas.h"
#include "engine/geracao.h"
#include "engine/observador.h"

#include <QElapsedTimer>
#include <QVector>
#include <QWidget>
#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTabWidget;

namespace tcmce {

class Tdm;
class Relatorio;
class ListaStatus;
class GradeLogErros;
struct EmpresaPesquisada;

class TfrmGeraArquivoTXT : public QWidget, public ObservadorGeracao {
    Q_OBJECT
public:
    // The Tdm is kept as a reference in m_dm, so it must outlive the window.
    explicit TfrmGeraArquivoTXT(Tdm &dm, QWidget *pai = nullptr);
    ~TfrmGeraArquivoTXT() override;

    // What the window hands to the outside world; tests put recorders here.
    std::function<void(const CaixaMensagem &)> mostraMensagem;
    // Receives a program and its argument list and answers with a bool, so the caller can branch
    // on the outcome without starting a process itself.
    std::function<bool(const QString &programa, const QStringList &argumentos)> executaPrograma;
    std::function<void(const Relatorio &, const QString &titulo)> visualizaRelatorio;

    // The choices as the controls hold them, and the other way round.
    EscolhasGeracao escolhas() const;
    void mostraEscolhas(const EscolhasGeracao &e);

    // Dereferences m_geracao without a check, so it may only be called while the window holds an
    // engine; the reference stays valid only as long as the window does.
    Geracao &geracao() { return *m_geracao; }
    // Returns a reference into the window, so it reflects whatever m_resultado holds at the moment
    // it is read, not a snapshot.
    const ResultadoGeracao &ultimoResultado() const { return m_resultado; }
    bool executando() const { return m_executando; }
    QString CaminhoEditor() const { return m_caminhoEditor; }

    // Handlers, as the controls call them.
    void btnGeraArqClick();
    void BitPararClick();
    void btnOficioClick();
    void btnEtiquetaClick();
    void btnVisualizarClick();
    void cboMesSIMChange();
    void CheckTODClick(bool marcado);
    void CheckBoxXMLClick(bool marcado);
    void lstStatusDblClick(int linha);
    void btnPesquisaClick();
    // Receives the record the company search produced, separately from btnPesquisaClick, so the
    // result can be fed in without running the search.
    void aplicaEmpresa(const EmpresaPesquisada &empresa);
    void btnCaminhoClick();
    void alternaAbaSql(); // Ctrl+F10

    // ObservadorGeracao
    void statusCriado(int indice, const LinhaStatus &linha) override;
    void statusConcluido(int indice, const LinhaStatus &linha) override;
    void statusLimpo() override;
    void arquivoAtual(const QString &rotulo) override;
    void progressoArquivo(int posicao, int maximo) override;
    void progressoGeral(int posicao, int maximo) override;
    void errosContados(int total, const QString &texto) override;
    void consultaAberta(const QString &textoMemo) override;
    void memoSqlLimpo() override;
    void mensagem(const CaixaMensagem &caixa) override;
    void foco(Controle controle) override;
    void processaPendentes() override;
    void redesenha() override;
    void logErrosDisponivel() override;

protected:
    void showEvent(QShowEvent *evento) override;
    void closeEvent(QCloseEvent *evento) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void montaTela();
    QWidget *montaTitulo();
    QWidget *montaAbaGeracao();
    QWidget *montaSelecao();
    QWidget *montaGrupos();
    QWidget *montaProgresso();
    QWidget *montaAbaArquivos();
    QWidget *montaAbaLog();
    QWidget *montaAbaSql();
    QWidget *montaBotoes();

    void aoMostrar();
    void aplicaGrupos(const EscolhasGeracao &e);
    void mostraAba(QWidget *aba, bool visivel);
    void salvaParametros();
    void habilitaImpressao(bool habilitada);
    bool protege(const std::function<void()> &acao);

    // A reference, not an owning pointer: the window never deletes the Tdm it was given.
    Tdm &m_dm;
    // The window is the sole owner of the engine; geracao() lends it out by reference and never
    // hands over ownership.
    std::unique_ptr<Geracao> m_geracao;
    ResultadoGeracao m_resultado;
    QString m_caminhoEditor;
    bool m_mostrada = false;
    bool m_executando = false;
    QElapsedTimer m_ultimoDesenho;

    QLabel *m_titulo = nullptr;
    QTabWidget *PageGeral = nullptr;
    QWidget *m_abaGeracao = nullptr;
    QWidget *m_abaLog = nullptr;
    QWidget *m_abaSql = nullptr;

    QCheckBox *CheckConsolidar = nullptr;
    QLineEdit *edCaminho = nullptr;
    QComboBox *cboMesSIM = nullptr;
    QComboBox *ComboTipoEnvio = nullptr;
    QComboBox *ComboResponsavel = nullptr;
    QLineEdit *edMunicipio = nullptr;
    QLineEdit *edEmpresa = nullptr;
    QLabel *lblNome = nullptr;
    QCheckBox *CheckTOD = nullptr;
    QVector<QCheckBox *> m_grupos; // in the order of Grupos()

    QLabel *LabArquivo = nullptr;
    QLabel *LabContaErros = nullptr;
    QProgressBar *GParte = nullptr;
    QProgressBar *GTodos = nullptr;
    ListaStatus *lstStatus = nullptr;

    QListWidget *CheckXML = nullptr;
    QCheckBox *CheckBoxXML = nullptr;
    GradeLogErros *DBGrid1 = nullptr;
    QPushButton *btnVisualizar = nullptr;
    QPlainTextEdit *MemoSQL = nullptr;

    QPushButton *btnGeraArq = nullptr;
    QPushButton *BitParar = nullptr;
    QPushButton *btnEtiqueta = nullptr;
    QPushButton *btnOficio = nullptr;
};

} // namespace tcmce
