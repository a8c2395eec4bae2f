/*
 * Builds and runs the window that generates the registry's text files. It sets up four tabs
 * (choices, file selection, error log, SQL) and turns the widgets' state into an EscolhasGeracao
 * for Geracao::Executa. The run happens synchronously inside btnGeraArqClick. While it runs, it
 * reaches back into this window, which passes itself to Geracao, through the status, progress,
 * message and focus methods, and those pump the event loop so the window repaints and Cancel can
 * be pressed. m_executando blocks a second run and turns a close into a cancel request. Choices
 * are loaded from the parameters file on the first show and written back on close, and the
 * printout buttons read Geracao's work tables.
 */
#include "ui/geraarquivo.h"

#include "common/formatacao.h"
#include "config/tdm.h"
#include "data/conjunto.h"
#include "data/erros.h"
#include "engine/catalogo.h"
#include "engine/parametros.h"
#include "generators/geradores.h"
#include "reports/relatorios.h"
#include "ui/dialogos.h"
#include "ui/fundo.h"
#include "ui/iconesgeracao.h"
#include "ui/logerros.h"
#include "ui/mensagem.h"
#include "ui/pesquisaempresa.h"
#include "ui/programa.h"
#include "ui/statusgeracao.h"
#include "ui/visualizaimpressao.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QAbstractItemView>
#include <QListView>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QStandardPaths>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace tcmce {

namespace {

// Title of the warning and information boxes raised by salvaParametros, lstStatusDblClick and
// btnEtiquetaClick.
const QString kAtencao = QStringLiteral("Atenção");

// kDicaReferencia goes on cboMesSIM, kDicaResponsavel on ComboResponsavel, kDicaTipoEnvio on
// ComboTipoEnvio and kDicaGrupos on every group check box, each passed through Dica first.
const QString kDicaReferencia = QStringLiteral(
    "Referência \"00\" somente irá gerar Arquivos de Orçamento.\rArquivos Mensais serão gerados nos demais.");
const QString kDicaResponsavel = QStringLiteral(
    "PR - Gera todos os arquivos da Prefeitura de acordo com a referência escolhida. \r"
    "CA - Gera somente arquivos referentes a Camara.\r"
    "UG - Gera somente arquivos referentes as Unidades Gestoras.\r\r"
    "Obs.: Caso escolha a referência \"00 - Orçamento\", somente ira gerar arquivos de Orçamento e "
    "somente para Tipo \"PR\".");
const QString kDicaTipoEnvio = QStringLiteral(
    "Determina que quais arquivos serão gerados\r"
    "X - Padrão (Envia sem filtro, respeitando o Tipo de Responsábilidade)\r"
    "O - Envio por Alterações Estruturais do Orçamento (Para Referencia \"Mensais\" não deverá ser "
    "escolhido)\r"
    "M - Mensal (Para Referencia \"Orçamento\" não deverá ser escolhido)\r"
    "E - Motivos Especificos\r"
    "A - Reenvios Devido a Atualizações de Dados\r\r"
    "Obs.: Escolha Não Obrigatória.");
const QString kDicaGrupos =
    QStringLiteral("Estes controles de documentos funcionam de acordo com as\ropções \"Referência\", "
                   "\"Responsábilidade pelo Envio\" e \"Tipo de Envio\".  \r"
                   "(Escolha caso necessite gerar somente alguns dos grupos)");
// Shown by lstStatusDblClick when the editor path is still blank after being read again from the
// parameters file.
const QString kSemEditor =
    QStringLiteral("Aplicativo para abrir o Arquivo ainda não foi definido.\r\r"
                   "Obs.: Para Defini-lo entre no menu \"Utilitários\" e escolha a opção \r"
                   "\"Caminho do Editor de Textos\".");

// Hints keep the carriage returns of their texts as line breaks.
QString Dica(const QString &texto)
{
    // The argument is const, so the work is done on a copy. "\r\n" must be replaced before a lone
    // '\r': for "a\r\nb" this order gives "a\nb", while the opposite order would leave "a\n\nb"
    // and an empty line in the tooltip.
    QString dica = texto;
    return dica.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
}

// The object name "painel" is what the QGroupBox#painel rules of kEstilo match, so a group box
// made without this helper gets none of that styling.
QGroupBox *Painel(const QString &titulo, QWidget *pai)
{
    auto *painel = new QGroupBox(titulo, pai);
    painel->setObjectName(QStringLiteral("painel"));
    return painel;
}

QLabel *Rotulo(const QString &texto, QWidget *pai)
{
    // Named "rotulo" so the QLabel#rotulo colour applies only to these caption labels and not to
    // value labels such as lblNome or LabArquivo.
    auto *rotulo = new QLabel(texto, pai);
    rotulo->setObjectName(QStringLiteral("rotulo"));
    return rotulo;
}

QPushButton *Botao(const char *nome, const QString &texto, IconeBotao icone, QWidget *pai)
{
    // nome becomes the object name, which is how kEstilo rules or a lookup by name reach the
    // button. The fixed icon and minimum sizes keep the bottom bar and btnVisualizar uniform.
    auto *botao = new QPushButton(IconeDoBotao(icone), texto, pai);
    botao->setObjectName(QLatin1String(nome));
    botao->setIconSize(QSize(20, 20));
    botao->setMinimumSize(140, 34);
    return botao;
}

// Compact box whose list opens as wide as its longest item.
void Compacta(QComboBox *combo, int caracteres)
{
    // The closed box is sized for `caracteres` characters, not for its longest item. Its popup
    // width is measured from the items present now, so items must be added before this call, as
    // montaSelecao does.
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    combo->setMinimumContentsLength(caracteres);
    combo->view()->setMinimumWidth(combo->view()->sizeHintForColumn(0) + 24);
}

void DefineBarra(QProgressBar *barra, int posicao, int maximo)
{
    // A bar with a maximum of 0 would turn into a busy indicator.
    barra->setRange(0, qMax(1, maximo));
    // Both the range and the value use qMax(1, maximo), so maximo 0 gives range 0..1 with value 0.
    // The value is clamped: posicao 7 with maximo 5 shows 5, and a negative posicao shows 0.
    barra->setValue(qBound(0, posicao, qMax(1, maximo)));
}

// The editor as configured: a file that exists, or a program name found on the path.
QString LocalizaPrograma(const QString &programa)
{
    // Surrounding spaces from the parameters file are dropped. If the path is not an existing
    // file, the name is searched on the executable path, and an empty result means nothing will be
    // launched.
    const QString aparado = programa.trimmed();
    if (QFileInfo(aparado).isFile())
        return aparado;
    return QStandardPaths::findExecutable(aparado);
}

// Rules are keyed by the object names set while building the tabs. The group box title is bold, so
// the second QGroupBox#painel rule sets the controls inside back to normal weight and black.
const char *const kEstilo = R"CSS(
#PanelTitulo { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #2f6f6f, stop:1 #64b3b3);
               border-radius: 4px; }
#PanelTitulo QLabel { color: white; }
QGroupBox#painel { font-weight: bold; color: #1f4f4f; border: 1px solid #9fbcbc; border-radius: 4px;
                   margin-top: 8px; padding: 2px; }
QGroupBox#painel::title { subcontrol-origin: margin; left: 8px; padding: 0 3px; }
QGroupBox#painel QLabel, QGroupBox#painel QCheckBox, QGroupBox#painel QComboBox,
QGroupBox#painel QLineEdit, QGroupBox#painel QListWidget { font-weight: normal; color: black; }
QLabel#rotulo { color: #333333; }
QLabel#lblNome { background: #f4f8f8; border: 1px solid #b8c8c8; border-radius: 2px; padding: 2px 4px; }
QLabel#LabArquivo, QLabel#LabContaErros { font-weight: bold; color: #7a1f1f; }
QLabel#exemplo { color: #555555; }
)CSS";

} // namespace

// Geracao receives the connection, program folder, parameters path, file generator and this window
// itself. The three std::function members set below are the only route mensagem, lstStatusDblClick
// and the printout handlers use to show boxes, start the editor and preview reports, so replacing
// them changes that behaviour without touching those methods.
TfrmGeraArquivoTXT::TfrmGeraArquivoTXT(Tdm &dm, QWidget *pai)
    : QWidget(pai), m_dm(dm),
      m_geracao(std::make_unique<Geracao>(dm.Conexao(), dm.pastaPrograma(), dm.CaminhoParametros(),
                                          GeradorDoArquivo, *this))
{
    setObjectName(QStringLiteral("frmGeraArquivoTXT"));
    setWindowTitle(QStringLiteral("Gera Arquivo TXT"));
    mostraMensagem = [this](const CaixaMensagem &caixa) { MostraCaixa(caixa, this); };
    executaPrograma = [](const QString &programa, const QStringList &argumentos) {
        return ExecutaPrograma(programa, argumentos);
    };
    visualizaRelatorio = [this](const Relatorio &relatorio, const QString &titulo) {
        VisualizaImpressao(relatorio, titulo, this);
    };
    // Must come before the event filter below, because MemoSQL is only created inside montaAbaSql.
    montaTela();
    setStyleSheet(QLatin1String(kEstilo));

    // WidgetWithChildrenShortcut limits Ctrl+F10 to when focus is inside this window, so other
    // windows of the program keep the key.
    auto *sql = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F10), this);
    sql->setContext(Qt::WidgetWithChildrenShortcut);
    connect(sql, &QShortcut::activated, this, &TfrmGeraArquivoTXT::alternaAbaSql);
    // Lets eventFilter handle select-all in the read-only SQL memo.
    MemoSQL->installEventFilter(this);
}

TfrmGeraArquivoTXT::~TfrmGeraArquivoTXT() = default;

// ---------------------------------------------------------------------------------------
// Layout

void TfrmGeraArquivoTXT::montaTela()
{
    // Tabs are later found through the widget pointers kept here and indexOf, never through fixed
    // numbers, except tab 0, which is always the generation tab.
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(6);
    layout->addWidget(montaTitulo());

    PageGeral = new QTabWidget(this);
    PageGeral->setObjectName(QStringLiteral("PageGeral"));
    m_abaGeracao = montaAbaGeracao();
    PageGeral->addTab(m_abaGeracao, QStringLiteral("Geração de Arquivos"));
    PageGeral->addTab(montaAbaArquivos(), QStringLiteral("Escolha os Arquivos"));
    m_abaLog = montaAbaLog();
    PageGeral->addTab(m_abaLog, QStringLiteral("Log de Erros"));
    m_abaSql = montaAbaSql();
    PageGeral->addTab(m_abaSql, QStringLiteral("SQL do Arquivo"));
    // Log and SQL tabs start hidden. logErrosDisponivel reveals the log after a run with errors,
    // and Ctrl+F10 toggles the SQL tab.
    mostraAba(m_abaLog, false);
    mostraAba(m_abaSql, false);
    layout->addWidget(PageGeral, 1);
    layout->addWidget(montaBotoes());
}

QWidget *TfrmGeraArquivoTXT::montaTitulo()
{
    auto *painel = new QFrame(this);
    painel->setObjectName(QStringLiteral("PanelTitulo"));
    auto *linha = new QHBoxLayout(painel);
    linha->setContentsMargins(12, 6, 12, 6);
    // The title text stays as shown here until aoMostrar succeeds in reading the exercise. If that
    // read fails, this text is what remains.
    m_titulo = new QLabel(QStringLiteral("TCM - CE  [ S I M  -  2 0 1 2 ] "), painel);
    m_titulo->setObjectName(QStringLiteral("lblTitulo"));
    QFont fonte = m_titulo->font();
    fonte.setPointSizeF(fonte.pointSizeF() * 1.5);
    fonte.setBold(true);
    m_titulo->setFont(fonte);
    auto *versao = new QLabel(QStringLiteral("SIM_2012_V_22122011"), painel);
    versao->setObjectName(QStringLiteral("lblVersaoLayout"));
    QFont fonteVersao = versao->font();
    fonteVersao.setBold(true);
    versao->setFont(fonteVersao);
    linha->addWidget(m_titulo);
    linha->addStretch();
    linha->addWidget(versao);
    return painel;
}

// The double-click handler converts the item to its top-level row because lstStatusDblClick works
// on row numbers. A child item gives -1, which that handler rejects.
QWidget *TfrmGeraArquivoTXT::montaAbaGeracao()
{
    auto *aba = new QWidget(this);
    auto *layout = new QVBoxLayout(aba);
    layout->setContentsMargins(6, 4, 6, 6);
    layout->setSpacing(4);
    auto *topo = new QHBoxLayout;
    topo->setSpacing(6);
    topo->addWidget(montaSelecao(), 1);
    topo->addWidget(montaGrupos(), 0);
    layout->addLayout(topo);
    layout->addWidget(montaProgresso());
    lstStatus = new ListaStatus(aba);
    lstStatus->setObjectName(QStringLiteral("lstStatus"));
    lstStatus->setMinimumHeight(120);
    connect(lstStatus, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem *item) { lstStatusDblClick(lstStatus->indexOfTopLevelItem(item)); });
    layout->addWidget(lstStatus, 1);
    auto *legenda = new LegendaStatus(aba);
    legenda->setObjectName(QStringLiteral("legendaStatus"));
    layout->addWidget(legenda);
    return aba;
}

// Grid layout: row 0 holds the folder (columns 0–1) and consolidation (column 2); row 1 holds
// reference, send type and responsibility; row 2 holds the entity across all three columns. Equal
// stretches keep the columns the same width.
QWidget *TfrmGeraArquivoTXT::montaSelecao()
{
    auto *selecao = new QWidget(this);
    auto *grade = new QGridLayout(selecao);
    grade->setContentsMargins(0, 0, 0, 0);
    grade->setHorizontalSpacing(6);
    grade->setVerticalSpacing(2);

    auto *pasta = Painel(QStringLiteral("Informe o Diretório onde será gravado os arquivos"), selecao);
    auto *linhaPasta = new QHBoxLayout(pasta);
    linhaPasta->setContentsMargins(6, 2, 6, 4);
    edCaminho = new QLineEdit(pasta);
    edCaminho->setObjectName(QStringLiteral("edCaminho"));
    auto *btnCaminho = new QToolButton(pasta);
    btnCaminho->setObjectName(QStringLiteral("btnCaminho"));
    btnCaminho->setIcon(IconeDoBotao(IconeBotao::Pasta));
    btnCaminho->setToolTip(QStringLiteral("Selecione o Diretório"));
    connect(btnCaminho, &QToolButton::clicked, this, &TfrmGeraArquivoTXT::btnCaminhoClick);
    linhaPasta->addWidget(edCaminho, 1);
    linhaPasta->addWidget(btnCaminho);
    grade->addWidget(pasta, 0, 0, 1, 2);

    auto *consolidar = Painel(QStringLiteral("Consolidar Informações?"), selecao);
    auto *linhaConsolidar = new QHBoxLayout(consolidar);
    linhaConsolidar->setContentsMargins(6, 2, 6, 4);
    CheckConsolidar = new QCheckBox(QStringLiteral("Fazer Dados Consolidados"), consolidar);
    CheckConsolidar->setObjectName(QStringLiteral("CheckConsolidar"));
    linhaConsolidar->addWidget(CheckConsolidar);
    grade->addWidget(consolidar, 0, 2);

    auto *referencia = Painel(QStringLiteral("Selecione a Referência"), selecao);
    auto *colunaReferencia = new QVBoxLayout(referencia);
    colunaReferencia->setContentsMargins(6, 2, 6, 4);
    colunaReferencia->setSpacing(1);
    cboMesSIM = new QComboBox(referencia);
    cboMesSIM->setObjectName(QStringLiteral("cboMesSIM"));
    // With the placeholder and index -1, no reference is chosen, and escolhas records -1 until the
    // user picks one.
    cboMesSIM->addItems(ItensReferencia());
    cboMesSIM->setPlaceholderText(QStringLiteral("< Selecione o Periodo >"));
    cboMesSIM->setCurrentIndex(-1);
    cboMesSIM->setMaxVisibleItems(13);
    Compacta(cboMesSIM, 16);
    cboMesSIM->setToolTip(Dica(kDicaReferencia));
    // activated fires only on a user's choice, not on setCurrentIndex from mostraEscolhas, so
    // aoMostrar calls cboMesSIMChange itself after restoring a reference.
    connect(cboMesSIM, &QComboBox::activated, this, &TfrmGeraArquivoTXT::cboMesSIMChange);
    auto *exemplo =
        new QLabel(QStringLiteral("Exemplo: 00 - Orçamento, 01 - Janeiro, 02 - Fevereiro, etc."), referencia);
    exemplo->setObjectName(QStringLiteral("exemplo"));
    exemplo->setWordWrap(true);
    QFont pequena = exemplo->font();
    pequena.setPointSizeF(pequena.pointSizeF() * 0.85);
    exemplo->setFont(pequena);
    colunaReferencia->addWidget(cboMesSIM);
    colunaReferencia->addWidget(exemplo);
    grade->addWidget(referencia, 1, 0);

    auto *tipo = Painel(QStringLiteral("Tipo de Envio"), selecao);
    auto *colunaTipo = new QVBoxLayout(tipo);
    colunaTipo->setContentsMargins(6, 2, 6, 4);
    ComboTipoEnvio = new QComboBox(tipo);
    ComboTipoEnvio->setObjectName(QStringLiteral("ComboTipoEnvio"));
    ComboTipoEnvio->addItems(ItensTipoEnvio());
    // The send type starts at its first item, unlike the other two boxes, which start empty.
    ComboTipoEnvio->setCurrentIndex(0);
    Compacta(ComboTipoEnvio, 14);
    ComboTipoEnvio->setToolTip(Dica(kDicaTipoEnvio));
    colunaTipo->addWidget(ComboTipoEnvio);
    colunaTipo->addStretch();
    grade->addWidget(tipo, 1, 1);

    auto *responsavel = Painel(QStringLiteral("Responsabilidade pelo Envio"), selecao);
    auto *colunaResponsavel = new QVBoxLayout(responsavel);
    colunaResponsavel->setContentsMargins(6, 2, 6, 4);
    ComboResponsavel = new QComboBox(responsavel);
    ComboResponsavel->setObjectName(QStringLiteral("ComboResponsavel"));
    ComboResponsavel->addItems(ItensResponsavel());
    ComboResponsavel->setPlaceholderText(QStringLiteral("< Selecione o Responsavel >"));
    ComboResponsavel->setCurrentIndex(-1);
    Compacta(ComboResponsavel, 18);
    ComboResponsavel->setToolTip(Dica(kDicaResponsavel));
    colunaResponsavel->addWidget(ComboResponsavel);
    colunaResponsavel->addStretch();
    grade->addWidget(responsavel, 1, 2);

    auto *entidade = Painel(QStringLiteral("Dados da Entidade"), selecao);
    auto *linhaEntidade = new QGridLayout(entidade);
    linhaEntidade->setContentsMargins(6, 2, 6, 4);
    linhaEntidade->setHorizontalSpacing(6);
    linhaEntidade->setVerticalSpacing(1);
    edMunicipio = new QLineEdit(entidade);
    edMunicipio->setObjectName(QStringLiteral("edMunicipio"));
    edMunicipio->setMaximumWidth(70);
    auto *btnPesquisa = new QToolButton(entidade);
    btnPesquisa->setObjectName(QStringLiteral("btnPesquisa"));
    btnPesquisa->setIcon(IconeDoBotao(IconeBotao::Pesquisar));
    btnPesquisa->setToolTip(QStringLiteral("Pesquisa de Empresas"));
    connect(btnPesquisa, &QToolButton::clicked, this, &TfrmGeraArquivoTXT::btnPesquisaClick);
    lblNome = new QLabel(entidade);
    lblNome->setObjectName(QStringLiteral("lblNome"));
    lblNome->setMinimumWidth(120);
    // Ignored width lets a long company name be clipped instead of widening the whole window.
    lblNome->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    edEmpresa = new QLineEdit(entidade);
    edEmpresa->setObjectName(QStringLiteral("edEmpresa"));
    edEmpresa->setMaximumWidth(90);
    linhaEntidade->addWidget(Rotulo(QStringLiteral("Cód. Município"), entidade), 0, 0, 1, 2);
    linhaEntidade->addWidget(Rotulo(QStringLiteral("Entidade Contábil"), entidade), 0, 2);
    linhaEntidade->addWidget(Rotulo(QStringLiteral("Cód. Entidade"), entidade), 0, 3);
    linhaEntidade->addWidget(edMunicipio, 1, 0);
    linhaEntidade->addWidget(btnPesquisa, 1, 1);
    linhaEntidade->addWidget(lblNome, 1, 2);
    linhaEntidade->addWidget(edEmpresa, 1, 3);
    linhaEntidade->setColumnStretch(2, 1);
    grade->addWidget(entidade, 2, 0, 1, 3);

    grade->setColumnStretch(0, 3);
    grade->setColumnStretch(1, 3);
    grade->setColumnStretch(2, 3);
    return selecao;
}

QWidget *TfrmGeraArquivoTXT::montaGrupos()
{
    auto *painel = Painel(QStringLiteral("Grupo de Documentos"), this);
    auto *grade = new QGridLayout(painel);
    grade->setContentsMargins(8, 4, 8, 4);
    grade->setHorizontalSpacing(10);
    grade->setVerticalSpacing(3);
    // Two columns, read top down in catalogue order.
    const int porColuna = int(Grupos().size() + 1) / 2;
    int i = 0;
    for (const DefGrupo &g : Grupos()) {
        auto *caixa = new QCheckBox(QString::fromUtf16(g.legenda), painel);
        caixa->setObjectName(QLatin1String(g.chave));
        caixa->setToolTip(Dica(kDicaGrupos));
        m_grupos << caixa;
        grade->addWidget(caixa, i % porColuna, i / porColuna);
        ++i;
    }
    CheckTOD = new QCheckBox(QStringLiteral("Marcar Todos"), painel);
    CheckTOD->setObjectName(QStringLiteral("CheckTOD"));
    QFont negrito = CheckTOD->font();
    negrito.setBold(true);
    CheckTOD->setFont(negrito);
    connect(CheckTOD, &QCheckBox::clicked, this, &TfrmGeraArquivoTXT::CheckTODClick);
    grade->addWidget(CheckTOD, porColuna, 0);
    // An empty stretching row under the last used row keeps the check boxes packed at the top of
    // the panel.
    grade->setRowStretch(grade->rowCount(), 1);
    return painel;
}

QWidget *TfrmGeraArquivoTXT::montaProgresso()
{
    auto *painel = Painel(QStringLiteral("Informações de Progresso de Criação dos Arquivos"), this);
    auto *grade = new QGridLayout(painel);
    grade->setContentsMargins(8, 2, 8, 4);
    grade->setHorizontalSpacing(6);
    grade->setVerticalSpacing(3);
    LabArquivo = new QLabel(painel);
    LabArquivo->setObjectName(QStringLiteral("LabArquivo"));
    // Ignored width keeps a long file label from stretching the progress panel.
    LabArquivo->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    LabContaErros = new QLabel(QStringLiteral("..."), painel);
    LabContaErros->setObjectName(QStringLiteral("LabContaErros"));
    LabContaErros->setMinimumWidth(170);
    GParte = new QProgressBar(painel);
    GParte->setObjectName(QStringLiteral("GParte"));
    GTodos = new QProgressBar(painel);
    GTodos->setObjectName(QStringLiteral("GTodos"));
    for (QProgressBar *barra : {GParte, GTodos}) {
        // Starts each bar at 0 of 1 rather than at range 0..0, which would show a busy indicator.
        DefineBarra(barra, 0, 0);
        barra->setMaximumHeight(16);
    }
    grade->addWidget(Rotulo(QStringLiteral("Gerando Arquivo: "), painel), 0, 0);
    grade->addWidget(LabArquivo, 0, 1);
    grade->addWidget(Rotulo(QStringLiteral("Quant. de Erros:"), painel), 0, 2);
    grade->addWidget(LabContaErros, 0, 3);
    grade->addWidget(GParte, 1, 0, 1, 4);
    grade->addWidget(GTodos, 2, 0, 1, 4);
    grade->setColumnStretch(1, 1);
    return painel;
}

QWidget *TfrmGeraArquivoTXT::montaAbaArquivos()
{
    auto *aba = new QWidget(this);
    auto *layout = new QVBoxLayout(aba);
    layout->setContentsMargins(6, 4, 6, 6);
    auto *painel = Painel(QStringLiteral("Escolha os Arquivos a serem gerados. (Opcional)"), aba);
    auto *coluna = new QVBoxLayout(painel);
    coluna->setContentsMargins(8, 4, 8, 6);
    auto *aviso = new QLabel(
        QStringLiteral("  Mesmo marcando todos os Arquivos o sistema só irá gerar os que forem referentes ao "
                       "Tipo escolhido."),
        painel);
    aviso->setObjectName(QStringLiteral("avisoArquivos"));
    aviso->setWordWrap(true);
    CheckBoxXML = new QCheckBox(QStringLiteral("Marcar/Desmarcar Todos."), painel);
    CheckBoxXML->setObjectName(QStringLiteral("CheckBoxXML"));
    CheckBoxXML->setChecked(true);
    connect(CheckBoxXML, &QCheckBox::clicked, this, &TfrmGeraArquivoTXT::CheckBoxXMLClick);
    // Each item stores its catalogue code under Qt::UserRole. escolhas saves only unchecked codes
    // and mostraEscolhas checks everything not in that set, so codes absent from saved choices,
    // including new catalogue entries, come up checked.
    CheckXML = new QListWidget(painel);
    CheckXML->setObjectName(QStringLiteral("CheckXML"));
    // Items fill a column downwards, then wrap into the next column; Adjust lays them out again on
    // every resize.
    CheckXML->setFlow(QListView::TopToBottom);
    CheckXML->setWrapping(true);
    CheckXML->setResizeMode(QListView::Adjust);
    CheckXML->setSpacing(1);
    for (const ItemCatalogo &item : Catalogo()) {
        auto *linha = new QListWidgetItem(item.ItemLista(), CheckXML);
        linha->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
        linha->setCheckState(Qt::Checked);
        linha->setData(Qt::UserRole, item.codigo);
    }
    coluna->addWidget(aviso);
    coluna->addWidget(CheckBoxXML);
    coluna->addWidget(CheckXML, 1);
    layout->addWidget(painel);
    return aba;
}

QWidget *TfrmGeraArquivoTXT::montaAbaLog()
{
    auto *aba = new QWidget(this);
    auto *layout = new QVBoxLayout(aba);
    layout->setContentsMargins(6, 6, 6, 6);
    // The grid stays empty until logErrosDisponivel gives it CdsLOG. Its print button is hidden
    // until then as well.
    DBGrid1 = new GradeLogErros(aba);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    auto *rodape = new QHBoxLayout;
    btnVisualizar = Botao("btnVisualizar", QStringLiteral("Imprimir Erros"), IconeBotao::Imprimir, aba);
    connect(btnVisualizar, &QPushButton::clicked, this, &TfrmGeraArquivoTXT::btnVisualizarClick);
    btnVisualizar->hide();
    rodape->addStretch();
    rodape->addWidget(btnVisualizar);
    layout->addWidget(DBGrid1, 1);
    layout->addLayout(rodape);
    return aba;
}

QWidget *TfrmGeraArquivoTXT::montaAbaSql()
{
    auto *aba = new QWidget(this);
    auto *layout = new QVBoxLayout(aba);
    layout->setContentsMargins(6, 6, 6, 6);
    MemoSQL = new QPlainTextEdit(aba);
    MemoSQL->setObjectName(QStringLiteral("MemoSQL"));
    // Read-only but selectable by mouse and keyboard, so the SQL can be copied. Ctrl+A is handled
    // in eventFilter.
    MemoSQL->setReadOnly(true);
    MemoSQL->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    MemoSQL->setLineWrapMode(QPlainTextEdit::NoWrap);
    MemoSQL->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    MemoSQL->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    layout->addWidget(MemoSQL);
    return aba;
}

QWidget *TfrmGeraArquivoTXT::montaBotoes()
{
    auto *barra = new QWidget(this);
    auto *linha = new QHBoxLayout(barra);
    linha->setContentsMargins(0, 0, 0, 0);
    linha->setSpacing(8);
    btnGeraArq = Botao("btnGeraArq", QStringLiteral("Gerar Arquivos"), IconeBotao::Gerar, barra);
    BitParar = Botao("BitParar", QStringLiteral("Cancelar"), IconeBotao::Cancelar, barra);
    btnEtiqueta = Botao("btnEtiqueta", QStringLiteral("Imp. Etiqueta"), IconeBotao::Imprimir, barra);
    btnOficio = Botao("btnOficio", QStringLiteral("Imprimir Oficio"), IconeBotao::Imprimir, barra);
    connect(btnGeraArq, &QPushButton::clicked, this, &TfrmGeraArquivoTXT::btnGeraArqClick);
    connect(BitParar, &QPushButton::clicked, this, &TfrmGeraArquivoTXT::BitPararClick);
    connect(btnEtiqueta, &QPushButton::clicked, this, &TfrmGeraArquivoTXT::btnEtiquetaClick);
    connect(btnOficio, &QPushButton::clicked, this, &TfrmGeraArquivoTXT::btnOficioClick);
    linha->addStretch();
    for (QPushButton *botao : {btnGeraArq, BitParar, btnEtiqueta, btnOficio})
        linha->addWidget(botao);
    // The label and letter printouts stay disabled until a run ends with an outcome that enables
    // them.
    habilitaImpressao(false);
    return barra;
}

// ---------------------------------------------------------------------------------------
// Choices

EscolhasGeracao TfrmGeraArquivoTXT::escolhas() const
{
    // Unchosen combo boxes give -1 here. Groups are identified by Grupos().at(i).grupo, which
    // assumes m_grupos has the catalogue's order and size. Only items not fully checked are
    // collected, by their stored code.
    EscolhasGeracao e;
    e.referencia = cboMesSIM->currentIndex();
    e.responsavel = ComboResponsavel->currentIndex();
    e.tipoEnvio = ComboTipoEnvio->currentIndex();
    e.municipio = edMunicipio->text();
    e.empresa = edEmpresa->text();
    e.nomeEmpresa = lblNome->text();
    e.caminho = edCaminho->text();
    e.consolidar = CheckConsolidar->isChecked();
    e.marcarTodos = CheckTOD->isChecked();
    for (int i = 0; i < m_grupos.size(); ++i)
        if (m_grupos[i]->isChecked())
            e.grupos.insert(Grupos().at(i).grupo);
    for (int i = 0; i < CheckXML->count(); ++i)
        if (CheckXML->item(i)->checkState() != Qt::Checked)
            e.desmarcados.insert(CheckXML->item(i)->data(Qt::UserRole).toInt());
    return e;
}

// setCurrentIndex here does not emit activated, so group enabling is not updated by this method
// and is left to the caller.
void TfrmGeraArquivoTXT::mostraEscolhas(const EscolhasGeracao &e)
{
    edCaminho->setText(e.caminho);
    edMunicipio->setText(e.municipio);
    edEmpresa->setText(e.empresa);
    lblNome->setText(e.nomeEmpresa);
    cboMesSIM->setCurrentIndex(e.referencia);
    ComboResponsavel->setCurrentIndex(e.responsavel);
    ComboTipoEnvio->setCurrentIndex(e.tipoEnvio);
    CheckConsolidar->setChecked(e.consolidar);
    CheckTOD->setChecked(e.marcarTodos);
    for (int i = 0; i < m_grupos.size(); ++i)
        m_grupos[i]->setChecked(e.grupoMarcado(Grupos().at(i).grupo));
    for (int i = 0; i < CheckXML->count(); ++i) {
        QListWidgetItem *item = CheckXML->item(i);
        item->setCheckState(e.desmarcados.contains(item->data(Qt::UserRole).toInt()) ? Qt::Unchecked
                                                                                     : Qt::Checked);
    }
}

// Writes only the check states of the groups. Their enabled state is set separately in
// cboMesSIMChange.
void TfrmGeraArquivoTXT::aplicaGrupos(const EscolhasGeracao &e)
{
    for (int i = 0; i < m_grupos.size(); ++i)
        m_grupos[i]->setChecked(e.grupoMarcado(Grupos().at(i).grupo));
}

// AplicaReferencia adjusts a snapshot of the choices for the new reference. Only its group
// selection is written back to the widgets; any other field it changes in e is dropped. Groups are
// then enabled or disabled for e.referencia.
void TfrmGeraArquivoTXT::cboMesSIMChange()
{
    EscolhasGeracao e = escolhas();
    AplicaReferencia(e);
    aplicaGrupos(e);
    for (int i = 0; i < m_grupos.size(); ++i)
        m_grupos[i]->setEnabled(GrupoHabilitado(Grupos().at(i).grupo, e.referencia));
}

void TfrmGeraArquivoTXT::CheckTODClick(bool marcado)
{
    // clicked passes the box's new state. As in cboMesSIMChange, only the groups of the adjusted
    // snapshot reach the widgets, and the enabled states are left as they are.
    EscolhasGeracao e = escolhas();
    AplicaMarcarTodos(e, marcado);
    aplicaGrupos(e);
}

void TfrmGeraArquivoTXT::CheckBoxXMLClick(bool marcado)
{
    // Sets every catalogue item at once, with no regard for the send type. Filtering by type
    // happens in the run, as the tab's notice says.
    for (int i = 0; i < CheckXML->count(); ++i)
        CheckXML->item(i)->setCheckState(marcado ? Qt::Checked : Qt::Unchecked);
}

// ---------------------------------------------------------------------------------------
// Showing and closing

void TfrmGeraArquivoTXT::showEvent(QShowEvent *evento)
{
    QWidget::showEvent(evento);
    // Once: showing again (a child window restored from minimised) must not delete the
    // printouts' work files of the last run.
    if (!m_mostrada) {
        m_mostrada = true;
        aoMostrar();
    }
}

// Resets tabs and printouts, then loads choices and exercise in two separate protege calls, so a
// failure in one still lets the other run. The printouts' work files are deleted after both,
// whatever their outcome.
void TfrmGeraArquivoTXT::aoMostrar()
{
    mostraAba(m_abaLog, false);
    mostraAba(m_abaSql, false);
    habilitaImpressao(false);
    PageGeral->setCurrentIndex(0);
    protege([this] {
        const QString parametros = m_dm.CaminhoParametros();
        mostraEscolhas(LeParametros(parametros));
        m_caminhoEditor = LeCaminhoEditor(parametros);
    });
    protege([this] {
        m_geracao->LeExercicio();
        m_titulo->setText(QStringLiteral("TCM - CE  [ S I M  -  ") + m_geracao->ctx.Exercicio +
                          QStringLiteral(" ]"));
    });
    m_geracao->tabelas.apagaArquivos();
    // Group enabling is only recomputed when a saved reference was restored; with -1 the groups
    // keep their default state.
    if (cboMesSIM->currentIndex() >= 0)
        cboMesSIMChange();
    CheckBoxXMLClick(CheckBoxXML->isChecked());
}

void TfrmGeraArquivoTXT::closeEvent(QCloseEvent *evento)
{
    // The run is on the stack below this event: it is asked to stop, the window stays.
    if (m_executando) {
        BitPararClick();
        evento->ignore();
        return;
    }
    // Choices are saved before the base handler accepts the close. A save failure shows a warning
    // but does not keep the window open.
    salvaParametros();
    QWidget::closeEvent(evento);
}

void TfrmGeraArquivoTXT::salvaParametros()
{
    protege([this] {
        const QString caminho = m_dm.CaminhoParametros();
        if (!SalvaParametros(caminho, escolhas()))
            mensagem({TipoMensagem::Aviso, kAtencao,
                      QStringLiteral("Não foi possível gravar as escolhas em ") + caminho});
    });
}

// Only ErroExecucao is caught and shown; any other exception passes to the caller. The result
// tells whether the action ran to the end, which btnPesquisaClick uses to stop early.
bool TfrmGeraArquivoTXT::protege(const std::function<void()> &acao)
{
    try {
        acao();
        return true;
    } catch (const ErroExecucao &erro) {
        mensagem({TipoMensagem::Erro, QStringLiteral("Erro"), erro.descricao()});
    }
    return false;
}

// ---------------------------------------------------------------------------------------
// The run

void TfrmGeraArquivoTXT::btnGeraArqClick()
{
    // The run pumps events through processaPendentes and BitPararClick, so another click on this
    // button can arrive while Executa is still on the stack; this flag turns it away.
    if (m_executando)
        return;
    m_executando = true;
    // Read before the buttons are disabled, so a refused run can put the printout buttons back
    // exactly as they were.
    const bool impressaoHabilitada = btnOficio->isEnabled();
    PageGeral->setCurrentWidget(m_abaGeracao);
    mostraAba(m_abaLog, false);
    btnGeraArq->setEnabled(false);
    habilitaImpressao(false);
    btnVisualizar->hide();
    btnVisualizar->setEnabled(false);

    EscolhasGeracao e = escolhas();
    // Cleared first, so a run that throws leaves a default result whose outcome is then set to
    // Abandonada.
    m_resultado = {};
    try {
        m_resultado = m_geracao->Executa(e);
    } catch (const std::exception &erro) {
        m_resultado.desfecho = Desfecho::Abandonada;
        mensagem({TipoMensagem::Erro, QStringLiteral("Erro"), QString::fromLocal8Bit(erro.what())});
    }
    ComboTipoEnvio->setCurrentIndex(e.tipoEnvio); // a run without a kind takes "X - Padrão"

    btnGeraArq->setEnabled(true);
    BitParar->setEnabled(true);
    btnVisualizar->setEnabled(true);
    // Recusada restores the printouts' previous state; Abandonada leaves them disabled; ComErros
    // fits the log grid's columns and then, like Sucesso and SemArquivos, enables both printouts.
    switch (m_resultado.desfecho) {
    case Desfecho::Recusada:
        habilitaImpressao(impressaoHabilitada);
        break;
    case Desfecho::Abandonada:
        break;
    case Desfecho::ComErros:
        DBGrid1->ajustaLarguras();
        [[fallthrough]];
    case Desfecho::Sucesso:
    case Desfecho::SemArquivos:
        habilitaImpressao(true);
        break;
    }
    m_executando = false;
}

void TfrmGeraArquivoTXT::BitPararClick()
{
    // Cancela only makes the request. Pumping events afterwards lets the running loop see it;
    // closeEvent uses the same path while a run is active.
    m_geracao->Cancela();
    QCoreApplication::processEvents();
}

void TfrmGeraArquivoTXT::habilitaImpressao(bool habilitada)
{
    btnEtiqueta->setEnabled(habilitada);
    btnOficio->setEnabled(habilitada);
}

void TfrmGeraArquivoTXT::mostraAba(QWidget *aba, bool visivel)
{
    // Hiding a tab keeps its index, so indexOf and the other tabs' positions stay valid.
    PageGeral->setTabVisible(PageGeral->indexOf(aba), visivel);
}

void TfrmGeraArquivoTXT::statusCriado(int, const LinhaStatus &linha)
{
    // Rows are appended in creation order, which is the index that statusConcluido later passes to
    // atualiza. statusLimpo clears them and restarts the numbering.
    lstStatus->adiciona(linha);
    lstStatus->setFocus();
}

void TfrmGeraArquivoTXT::statusConcluido(int indice, const LinhaStatus &linha)
{
    lstStatus->atualiza(indice, linha);
}

void TfrmGeraArquivoTXT::statusLimpo()
{
    lstStatus->clear();
}

void TfrmGeraArquivoTXT::arquivoAtual(const QString &rotulo)
{
    LabArquivo->setText(rotulo);
}

void TfrmGeraArquivoTXT::progressoArquivo(int posicao, int maximo)
{
    // Goes through DefineBarra, so a maximum of 0 or an out-of-range position from the run cannot
    // make the bar busy or overflow.
    DefineBarra(GParte, posicao, maximo);
}

void TfrmGeraArquivoTXT::progressoGeral(int posicao, int maximo)
{
    DefineBarra(GTodos, posicao, maximo);
}

void TfrmGeraArquivoTXT::errosContados(int, const QString &texto)
{
    // The count itself is ignored; the label shows only the text the run has already formatted.
    LabContaErros->setText(texto);
}

void TfrmGeraArquivoTXT::consultaAberta(const QString &textoMemo)
{
    QString texto = textoMemo;
    // Line breaks are normalised as in Dica. Each query is appended as a new paragraph after the
    // SQL already shown, until memoSqlLimpo clears the memo.
    MemoSQL->appendPlainText(
        texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n'));
}

void TfrmGeraArquivoTXT::memoSqlLimpo()
{
    MemoSQL->clear();
}

void TfrmGeraArquivoTXT::mensagem(const CaixaMensagem &caixa)
{
    // With no function set, the box is silently dropped.
    if (mostraMensagem)
        mostraMensagem(caixa);
}

// Every target lives on the generation tab, so that tab is brought forward before focusing;
// Controle::Nenhum changes neither tab nor focus.
void TfrmGeraArquivoTXT::foco(Controle controle)
{
    QWidget *alvo = nullptr;
    switch (controle) {
    case Controle::Referencia:
        alvo = cboMesSIM;
        break;
    case Controle::Responsavel:
        alvo = ComboResponsavel;
        break;
    case Controle::Entidade:
        alvo = edEmpresa;
        break;
    case Controle::Pasta:
        alvo = edCaminho;
        break;
    case Controle::Nenhum:
        break;
    }
    if (alvo) {
        PageGeral->setCurrentWidget(m_abaGeracao);
        alvo->setFocus();
    }
}

void TfrmGeraArquivoTXT::processaPendentes()
{
    // Unlike redesenha, this also delivers user input, which is how a click on Cancel reaches
    // BitPararClick during a run.
    QCoreApplication::processEvents();
}

void TfrmGeraArquivoTXT::redesenha()
{
    // Paint without taking input, and not for every row of a large file.
    constexpr int kIntervaloMs = 40;
    // The first call always paints, because the timer starts invalid. After that, calls less than
    // 40 ms after the last paint return at once; for example, a call at 25 ms does nothing and one
    // at 45 ms paints. The timer restarts after pumping, so the interval counts from the end of
    // the last paint.
    if (m_ultimoDesenho.isValid() && m_ultimoDesenho.elapsed() < kIntervaloMs)
        return;
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    m_ultimoDesenho.restart();
}

void TfrmGeraArquivoTXT::logErrosDisponivel()
{
    // Fills the grid from the run's CdsLOG, reveals the log tab and its print button, and switches
    // to it.
    DBGrid1->mostra(m_geracao->tabelas.CdsLOG);
    mostraAba(m_abaLog, true);
    btnVisualizar->show();
    PageGeral->setCurrentWidget(m_abaLog);
}

// ---------------------------------------------------------------------------------------
// Status list, entity, folder, keyboard

void TfrmGeraArquivoTXT::lstStatusDblClick(int linha)
{
    // Rows out of range, including -1 from child items, and rows marked NenhumaInformacao open
    // nothing.
    if (linha < 0 || linha >= lstStatus->topLevelItemCount() ||
        lstStatus->imagem(linha) == ImagemStatus::NenhumaInformacao)
        return;
    // The SalvoEm column holds the generated file's path; an empty path or a file no longer on
    // disk opens nothing.
    const QString arquivo = lstStatus->texto(linha, ListaStatus::SalvoEm);
    if (arquivo.isEmpty() || !QFileInfo::exists(arquivo))
        return;
    // Read again when blank: the box below sends the person to set it while this
    // window stays open.
    if (EstaEmBranco(m_caminhoEditor))
        protege([this] { m_caminhoEditor = LeCaminhoEditor(m_dm.CaminhoParametros()); });
    if (EstaEmBranco(m_caminhoEditor)) {
        mensagem({TipoMensagem::Informacao, kAtencao, kSemEditor});
        return;
    }
    // If the configured program is not found, nothing happens and no message is shown.
    const QString programa = LocalizaPrograma(m_caminhoEditor);
    if (!programa.isEmpty() && executaPrograma)
        executaPrograma(programa, {arquivo});
}

void TfrmGeraArquivoTXT::btnPesquisaClick()
{
    // Construction is guarded so an ErroExecucao from it shows a box and the handler stops. The
    // dialog is run with its own exec, not through MostraComFundo.
    std::unique_ptr<TFrmPesquisaEmpresa> pesquisa;
    if (!protege([&] { pesquisa = std::make_unique<TFrmPesquisaEmpresa>(m_dm.Conexao(), this); }))
        return;
    if (pesquisa->exec() == QDialog::Accepted)
        aplicaEmpresa(pesquisa->escolhida());
    edMunicipio->setFocus();
}

void TfrmGeraArquivoTXT::aplicaEmpresa(const EmpresaPesquisada &empresa)
{
    // An empty EMPRESA means no company was picked, so the current entity fields are left
    // untouched.
    if (empresa.EMPRESA.isEmpty())
        return;
    // The municipality code goes through ZeroEsquerda with width 3 before it is shown.
    edMunicipio->setText(ZeroEsquerda(3, empresa.CODMUNTCE));
    lblNome->setText(empresa.EMPRESA + QStringLiteral(" - ") + empresa.NOME);
    edEmpresa->setText(empresa.EMPRESA);
    edMunicipio->setFocus();
}

void TfrmGeraArquivoTXT::btnCaminhoClick()
{
    TfrmOpenDiretorio escolha(this, edCaminho->text());
    // Shown over a dimmed layer. The return value is ignored: when all five layers are taken,
    // nothing is shown and the selection read below decides alone whether the field changes.
    MostraComFundo(escolha);
    const QString pasta = escolha.DiretorioSelecionado();
    // The field changes only for a non-empty folder that exists; otherwise the old path stays.
    if (!pasta.isEmpty() && QDir(pasta).exists())
        edCaminho->setText(pasta);
}

void TfrmGeraArquivoTXT::alternaAbaSql()
{
    // Toggles the SQL tab. Hiding it falls back to the generation tab, and showing it also selects
    // it.
    const int indice = PageGeral->indexOf(m_abaSql);
    if (PageGeral->isTabVisible(indice)) {
        PageGeral->setTabVisible(indice, false);
        PageGeral->setCurrentIndex(0);
    } else {
        PageGeral->setTabVisible(indice, true);
        PageGeral->setCurrentIndex(indice);
    }
}

bool TfrmGeraArquivoTXT::eventFilter(QObject *objeto, QEvent *evento)
{
    // Only a select-all key press on the memo is consumed here; every other event goes on to the
    // base filter.
    if (objeto == MemoSQL && evento->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent *>(evento)->matches(QKeySequence::SelectAll)) {
        MemoSQL->selectAll();
        return true;
    }
    return QWidget::eventFilter(objeto, evento);
}

// ---------------------------------------------------------------------------------------
// Printouts

void TfrmGeraArquivoTXT::btnOficioClick()
{
    // The letter's table is reloaded from its work file on each click, then combined with CdsEnt,
    // client data, letter settings and today's date. Any ErroExecucao on the way shows a box
    // instead of a preview.
    protege([this] {
        TabelasTrabalho &t = m_geracao->tabelas;
        t.CdsOficio.carrega(t.caminhoOficio());
        const auto oficio = RelOficio(t.CdsOficio, t.CdsEnt, LeDadosCliente(m_dm.Conexao()),
                                      LeConfiguracaoOficio(m_dm.CaminhoParametros()), QDate::currentDate());
        visualizaRelatorio(*oficio, QStringLiteral("Ofício"));
    });
}

void TfrmGeraArquivoTXT::btnEtiquetaClick()
{
    const TabelaLocal &etiqueta = m_geracao->tabelas.CdsEtiqueta;
    // An empty label table gives a warning instead of an empty preview.
    if (etiqueta.quantidade() == 0) {
        mensagem({TipoMensagem::Aviso, kAtencao,
                  QStringLiteral("Nenhuma Informação encontrada para Impressão da Etiqueta.")});
        return;
    }
    protege([&] { visualizaRelatorio(*RelEtiqueta(etiqueta), QStringLiteral("Etiquetas")); });
}

void TfrmGeraArquivoTXT::btnVisualizarClick()
{
    protege([this] {
        // The error report is built from the same CdsLOG shown in the log grid, together with
        // client data and the exercise read in aoMostrar.
        const auto erros =
            RelErros(m_geracao->tabelas.CdsLOG, LeDadosCliente(m_dm.Conexao()), m_geracao->ctx.Exercicio);
        visualizaRelatorio(*erros, QStringLiteral("Relatório de Erros"));
    });
}

} // namespace tcmce
