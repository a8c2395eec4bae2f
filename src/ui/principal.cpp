/*
 * Main window: an exit toolbar, menus built from kMenus, a side bar of collapsible groups and an
 * MDI work area, with a four-panel status bar. Menu entries and side buttons both route a Janela
 * value through abre; Disponivel decides which of them are enabled. On a non-spontaneous show,
 * PreparaAoMostrar fills the status panels, tests the connection, reads the entity, migrates codes
 * and collapses the groups. A failed connection emits finalizaPrograma. The generation window
 * opens as the only subwindow, maximised, after the current one agrees to close.
 */
#include "ui/principal.h"

#include "common/ini.h"
#include "config/tdm.h"
#include "data/conjunto.h"
#include "data/erros.h"
#include "registries/migracao.h"
#include "ui/ajuda.h"
#include "ui/dialogos.h"
#include "ui/fundo.h"
#include "ui/geraarquivo.h"
#include "ui/mensagem.h"
#include "ui/programa.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScrollArea>
#include <QShowEvent>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>
#include <memory>

namespace tcmce {

// Each window the menus and side bar can ask for. Separador is not a window: it marks a divider in
// a menu definition and abre does nothing with it.
enum class TFrmPrincipalTCMCE::Janela {
    OrgaoSIM,
    Gestores,
    Responsaveis,
    CadObras,
    CadDiarias,
    RelacionaExtra,
    RelacionaFonteRecurso,
    CCorrente,
    UnidadeReceita,
    Folha,
    SIMUOrcamentaria,
    SIMPoder,
    SIMUnidade,
    ImportaFolha,
    ComparaFolha,
    CaminhoNotas,
    CadDuplicados,
    Separador
};

namespace {

using Janela = TFrmPrincipalTCMCE::Janela;

// The same colour as the side bar's style sheet background, used to fill the program icon.
const QColor kTeal(64, 128, 128);
// Tooltip for entries that stay disabled.
const QString kProximaVersao = QStringLiteral("Disponível em uma próxima versão do programa.");
const QString kTopicoAjuda = QStringLiteral("::/TCM_CE_SIM_PG1.htm");
// Used only when the ini file gives no download address.
const QString kUrlCadDuplicados = QStringLiteral("http://www.exemplo.com.br/CadDuplicados.zip");

// The text is null only in kSeparador.
struct ItemMenu {
    const char16_t *texto;
    Janela janela;
};

// One menu or side-bar group: its title and its entries in display order.
struct Menu {
    const char16_t *titulo;
    std::initializer_list<ItemMenu> itens;
};

constexpr ItemMenu kSeparador{nullptr, Janela::Separador};

const Menu kMenus[] = {
    {u"   Cadastros",
     {{u"Orgãos (OR.BAS - 103)", Janela::OrgaoSIM},
      kSeparador,
      {u"Gestores/Ordenadores (GE.BAS  - 101)", Janela::Gestores},
      {u"Responsáveis pela Geração e Envio (RC.CTR - 999)", Janela::Responsaveis},
      kSeparador,
      {u"Obras Municipais/Serviços de Engenharia (OS.OSE - 901)", Janela::CadObras},
      kSeparador,
      {u"Diárias (DA.OUT - 805)", Janela::CadDiarias}}},
    {u"Relacionamento",
     {{u"Contas Extra-Orçamentárias", Janela::RelacionaExtra},
      kSeparador,
      {u"Fontes de Recurso", Janela::RelacionaFonteRecurso},
      kSeparador,
      {u"Contas Bancárias com Unidades Orçamentárias", Janela::CCorrente},
      {u"Definir Unidade Orçamentária padrão para as  Receitas", Janela::UnidadeReceita},
      kSeparador,
      {u"Configuração dos Tipos de Folha de Pagamento / Diárias", Janela::Folha},
      kSeparador,
      {u"Códigos para Unidades Orçamentárias (UO.BAS - 104)", Janela::SIMUOrcamentaria},
      {u"Códigos para Orgãos (OR.BAS - 103)", Janela::SIMPoder},
      {u"Códigos para Unidades Gestoras (UG.BAS - 108) ", Janela::SIMUnidade}}},
    {u"   Utilitários",
     {{u"Importação dos Arquivos da Folha de Pagto (.CPF)", Janela::ImportaFolha},
      {u"Comparar Arquivo Externo da Folha de Pagamento", Janela::ComparaFolha},
      kSeparador,
      {u"Caminho do Editor de Texto (Bloco de Notas)", Janela::CaminhoNotas},
      kSeparador,
      {u"Acerta Cadastros Duplicador  (Fornecedores)", Janela::CadDuplicados}}},
};

// The side-bar groups after the generation group, with their buttons in order.
const Menu kGruposLaterais[] = {
    {u"Cadastros",
     {{u"Dados Orgãos     ", Janela::OrgaoSIM},
      {u"Gestores/Orden.", Janela::Gestores},
      {u"Resp. pelo Envio ", Janela::Responsaveis},
      {u" Cad. Obras        ", Janela::CadObras},
      {u" Cad. Diárias       ", Janela::CadDiarias}}},
    {u"Tabelas",
     {{u"Cód. Extra Orç.", Janela::RelacionaExtra},
      {u"Fontes Recurso", Janela::RelacionaFonteRecurso},
      {u"UO para Contas", Janela::CCorrente},
      {u"UO das Receitas", Janela::UnidadeReceita},
      {u"Folha Pagam.  ", Janela::Folha},
      {u"Cód. Orgãos        ", Janela::SIMPoder},
      {u"Cód. Un. Gestora", Janela::SIMUnidade},
      {u"Cód. Un. Orçam. ", Janela::SIMUOrcamentaria}}},
};

// Windows of this version; the others keep their place in the menus, disabled.
bool Disponivel(Janela janela)
{
    return janela == Janela::CaminhoNotas || janela == Janela::CadDuplicados;
}

// Width in pixels: fixed, or only a minimum when the panel stretches.
struct Painel {
    int largura;
    bool estica;
};

// Year, entity, version, user. The user's panel takes the rest of the bar so a name fits.
constexpr Painel kPaineis[] = {{108, false}, {360, false}, {110, false}, {160, true}};

// The helper program's file name as looked for in the program folder.
QString NomeCadDuplicados()
{
#ifdef Q_OS_WIN
    return QStringLiteral("CadDuplicados.exe");
#else
    return QStringLiteral("CadDuplicados");
#endif
}

// Uses the information icon under a fixed title.
void Informa(const QString &texto, QWidget *pai)
{
    Mensagem(texto, TipoMensagem::Informacao, QMessageBox::Ok, QStringLiteral("Atenção"), {}, 0,
             QMessageBox::NoButton, pai);
}

// The error's context becomes the box title; an empty context falls back to the title for the
// kind.
void MostraErro(const ErroExecucao &erro, QWidget *pai)
{
    Mensagem(erro.texto(), TipoMensagem::Erro, QMessageBox::Ok, erro.contexto(), {}, 0, QMessageBox::NoButton,
             pai);
}

// A small white triangle: pointing right for a closed group, down for an open one.
QIcon IconeGrupo(bool aberto)
{
    // Drawn fresh on each toggle.
    QPixmap figura(12, 12);
    figura.fill(Qt::transparent);
    QPainter p(&figura);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath seta;
    if (aberto) {
        seta.moveTo(1.5, 3.5);
        seta.lineTo(10.5, 3.5);
        seta.lineTo(6, 9);
    } else {
        seta.moveTo(3.5, 1.5);
        seta.lineTo(9, 6);
        seta.lineTo(3.5, 10.5);
    }
    seta.closeSubpath();
    p.fillPath(seta, Qt::white);
    return QIcon(figura);
}

// The selectors rely on object names set in GrupoBarraLateral and montaBarraLateral; renaming
// either side silently drops that styling.
const char kEstiloBarraLateral[] = R"(
#barraLateral { background: rgb(64, 128, 128); }
#barraLateral QPushButton { color: white; border: none; text-align: left; }
#barraLateral QPushButton:disabled { color: rgb(176, 208, 208); }
#barraLateral QPushButton#cabecalhoGrupo {
    font-weight: bold; padding: 7px 8px; background: rgb(46, 104, 104);
    border-top: 1px solid rgb(96, 156, 156); border-bottom: 1px solid rgb(34, 84, 84);
}
#barraLateral QPushButton#cabecalhoGrupo:hover { background: rgb(56, 118, 118); }
#barraLateral QPushButton#botaoLateral { padding: 5px 8px 5px 26px; }
#barraLateral QPushButton#botaoLateral:hover:enabled { background: rgb(84, 152, 152); }
#barraLateral QPushButton#botaoLateral:pressed { background: rgb(34, 96, 96); }
#barraLateral QPushButton#botaoAjuda {
    padding: 8px; border-top: 1px solid rgb(96, 156, 156); background: rgb(46, 104, 104);
}
#barraLateral QPushButton#botaoAjuda:hover { background: rgb(56, 118, 118); }
)";

// The empty work area: a quiet background with the program's name.
class AreaDeTrabalho : public QMdiArea {
public:
    using QMdiArea::QMdiArea;

protected:
    // Drawn on the viewport, so it appears only where no subwindow covers it.
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(viewport());
        const QRect r = viewport()->rect();
        QLinearGradient fundo(r.topLeft(), r.bottomLeft());
        fundo.setColorAt(0, QColor(240, 242, 238));
        fundo.setColorAt(1, QColor(214, 224, 218));
        p.fillRect(r, fundo);

        QFont marca = font();
        marca.setPointSize(34);
        marca.setBold(true);
        p.setFont(marca);
        p.setPen(QColor(64, 128, 128, 70));
        // The name sits in a 70-pixel band that starts 60 pixels above the centre; the subtitle
        // starts 64 pixels lower.
        const QRect centro(r.left(), r.center().y() - 60, r.width(), 70);
        p.drawText(centro, Qt::AlignCenter, QStringLiteral("TCM-CE  ·  SIM 2012"));
        QFont subtitulo = font();
        subtitulo.setPointSize(12);
        p.setFont(subtitulo);
        p.setPen(QColor(64, 128, 128, 130));
        p.drawText(centro.translated(0, 64), Qt::AlignHCenter | Qt::AlignTop,
                   QStringLiteral("Sistema de Informações Municipais\n"
                                  "Tribunal de Contas dos Municípios do Estado do Ceará"));
    }
};

} // namespace

// ---------------------------------------------------------------------------------------
// GrupoBarraLateral

GrupoBarraLateral::GrupoBarraLateral(const QString &titulo, QWidget *pai) : QWidget(pai), m_titulo(titulo)
{
    m_cabecalho = new QPushButton(titulo, this);
    m_cabecalho->setObjectName(QStringLiteral("cabecalhoGrupo"));
    m_cabecalho->setCursor(Qt::PointingHandCursor);
    m_cabecalho->setFocusPolicy(Qt::TabFocus);
    // The header toggles the group; the icon follows through setExpandido.
    connect(m_cabecalho, &QPushButton::clicked, this, [this] { setExpandido(!expandido()); });

    m_conteudo = new QWidget(this);
    m_layoutBotoes = new QVBoxLayout(m_conteudo);
    m_layoutBotoes->setContentsMargins(0, 2, 0, 4);
    m_layoutBotoes->setSpacing(0);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_cabecalho);
    layout->addWidget(m_conteudo);
    // Called here so the header gets its icon even before the first toggle.
    setExpandido(true);
}

QPushButton *GrupoBarraLateral::adicionaBotao(const QString &texto)
{
    // Parented to m_conteudo so collapsing hides it and botoes finds it.
    auto *botao = new QPushButton(texto, m_conteudo);
    botao->setObjectName(QStringLiteral("botaoLateral"));
    botao->setCursor(Qt::PointingHandCursor);
    botao->setFocusPolicy(Qt::TabFocus);
    m_layoutBotoes->addWidget(botao);
    return botao;
}

QList<QPushButton *> GrupoBarraLateral::botoes() const
{
    // Direct children only, in creation order, which is also the order of the layout.
    return m_conteudo->findChildren<QPushButton *>(QString(), Qt::FindDirectChildrenOnly);
}

bool GrupoBarraLateral::expandido() const
{
    // isHidden reflects the group's own state. isVisible would also be false while the whole
    // window is still unshown.
    return !m_conteudo->isHidden();
}

void GrupoBarraLateral::setExpandido(bool expandido)
{
    m_conteudo->setVisible(expandido);
    m_cabecalho->setIcon(IconeGrupo(expandido));
}

// ---------------------------------------------------------------------------------------
// TFrmPrincipalTCMCE

QIcon IconePrograma()
{
    QIcon icone;
    // Each size gets its own drawing. The letters are 40% of the side, with integer division: 16
    // gives 6 px and 64 gives 25 px.
    for (int lado : {16, 24, 32, 48, 64}) {
        QPixmap figura(lado, lado);
        figura.fill(Qt::transparent);
        QPainter p(&figura);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(kTeal);
        p.drawRoundedRect(QRectF(0.5, 0.5, lado - 1, lado - 1), lado / 6.0, lado / 6.0);
        QFont fonte;
        fonte.setBold(true);
        fonte.setPixelSize(lado * 4 / 10);
        p.setFont(fonte);
        p.setPen(Qt::white);
        p.drawText(QRect(0, 0, lado, lado), Qt::AlignCenter, QStringLiteral("SIM"));
        p.end();
        icone.addPixmap(figura);
    }
    return icone;
}

QString TituloJanelaPrincipal(const QString &executavel)
{
    // Without a readable executable file the title is a fixed name. Otherwise it carries the
    // file's modification time and the program version.
    const QFileInfo arquivo(executavel);
    if (!arquivo.isFile())
        return QStringLiteral("Tribunal de Contas dos Municípios do Estado do Ceará");
    return QStringLiteral("VESK 8.0 - MODULO TCM-CE - Atualizado dia ") +
           arquivo.lastModified().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")) +
           QStringLiteral("   Versão : ") + VersaoPrograma();
}

TFrmPrincipalTCMCE::TFrmPrincipalTCMCE(Tdm &dm, const QString &usuario, QWidget *pai)
    : QMainWindow(pai), m_dm(dm)
{
    setWindowTitle(TituloJanelaPrincipal(QCoreApplication::applicationFilePath()));
    setMinimumSize(900, 560);

    auto *sair = new QToolBar(QStringLiteral("Sair"), this);
    sair->setMovable(false);
    sair->setFloatable(false);
    sair->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // No context menu, so the toolbar cannot be hidden with a right click.
    sair->setContextMenuPolicy(Qt::PreventContextMenu);
    sair->addAction(style()->standardIcon(QStyle::SP_DialogCloseButton), QStringLiteral("Sair"), this,
                    &TFrmPrincipalTCMCE::Sair);
    // An expanding spacer pushes the module label to the far right.
    auto *espaco = new QWidget(sair);
    espaco->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    sair->addWidget(espaco);
    auto *modulo = new QLabel(QStringLiteral("MÓDULO TCM-CE  ·  SIM 2012"), sair);
    modulo->setStyleSheet(
        QStringLiteral("color: rgb(64, 128, 128); font-weight: bold; padding-right: 12px;"));
    sair->addWidget(modulo);
    addToolBar(Qt::TopToolBarArea, sair);

    montaMenus();

    m_area = new AreaDeTrabalho(this);
    m_area->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    auto *centro = new QWidget(this);
    auto *layout = new QHBoxLayout(centro);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The side bar has a fixed width, and the work area takes all remaining space through its
    // stretch of 1.
    layout->addWidget(montaBarraLateral());
    layout->addWidget(m_area, 1);
    setCentralWidget(centro);

    // The panels must exist before any show, because PreparaAoMostrar indexes m_paineis.
    montaBarraDeStatus(usuario);
}

void TFrmPrincipalTCMCE::montaMenus()
{
    for (const Menu &definicao : kMenus) {
        QMenu *menu = menuBar()->addMenu(QString::fromUtf16(definicao.titulo));
        menu->setToolTipsVisible(true);
        for (const ItemMenu &item : definicao.itens) {
            // A separator entry adds a divider and no action.
            if (item.janela == Janela::Separador) {
                menu->addSeparator();
                continue;
            }
            QAction *acao = menu->addAction(QString::fromUtf16(item.texto));
            const Janela janela = item.janela;
            // janela is captured by value, so each action keeps its own window after the loop
            // moves on.
            connect(acao, &QAction::triggered, this, [this, janela] { abre(janela); });
            // Disabled entries still show, with a tooltip explaining why.
            if (!Disponivel(janela)) {
                acao->setEnabled(false);
                acao->setToolTip(kProximaVersao);
            }
        }
    }
}

QWidget *TFrmPrincipalTCMCE::montaBarraLateral()
{
    auto *barra = new QWidget(this);
    barra->setObjectName(QStringLiteral("barraLateral"));
    barra->setAttribute(Qt::WA_StyledBackground);
    barra->setStyleSheet(QString::fromUtf8(kEstiloBarraLateral));
    barra->setFixedWidth(190);

    // The generation button calls AbreGeracao directly rather than going through abre.
    auto *geracao = new GrupoBarraLateral(QStringLiteral("Gerar Arquivo SIM"), barra);
    QPushButton *gerar = geracao->adicionaBotao(QStringLiteral("Gerar Arquivos"));
    gerar->setToolTip(QStringLiteral("Impressão dos Anexos"));
    connect(gerar, &QPushButton::clicked, this, &TFrmPrincipalTCMCE::AbreGeracao);
    m_grupos << geracao;

    for (const Menu &definicao : kGruposLaterais) {
        auto *grupo = new GrupoBarraLateral(QString::fromUtf16(definicao.titulo), barra);
        for (const ItemMenu &item : definicao.itens) {
            QPushButton *botao = grupo->adicionaBotao(QString::fromUtf16(item.texto));
            const Janela janela = item.janela;
            connect(botao, &QPushButton::clicked, this, [this, janela] { abre(janela); });
            if (!Disponivel(janela)) {
                botao->setEnabled(false);
                botao->setToolTip(kProximaVersao);
            }
        }
        m_grupos << grupo;
    }

    // Created without a parent; setWidget below hands it to the scroll area.
    auto *grupos = new QWidget;
    grupos->setObjectName(QStringLiteral("gruposLaterais"));
    grupos->setAttribute(Qt::WA_StyledBackground);
    grupos->setStyleSheet(QStringLiteral("#gruposLaterais { background: transparent; }"));
    auto *layoutGrupos = new QVBoxLayout(grupos);
    layoutGrupos->setContentsMargins(0, 0, 0, 0);
    layoutGrupos->setSpacing(1);
    for (GrupoBarraLateral *grupo : std::as_const(m_grupos))
        layoutGrupos->addWidget(grupo);
    // The stretch keeps the groups packed at the top when they are short.
    layoutGrupos->addStretch();

    // Many open groups on a small screen scroll; the help button stays at the foot.
    auto *rolagem = new QScrollArea(barra);
    rolagem->setWidget(grupos);
    rolagem->setWidgetResizable(true);
    rolagem->setFrameShape(QFrame::NoFrame);
    rolagem->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Transparent, so the side bar's teal shows through the scroll area.
    rolagem->viewport()->setAutoFillBackground(false);
    rolagem->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }"));

    auto *ajuda = new QPushButton(style()->standardIcon(QStyle::SP_DialogHelpButton),
                                  QStringLiteral("Arquivo de Help"), barra);
    ajuda->setObjectName(QStringLiteral("botaoAjuda"));
    ajuda->setToolTip(QStringLiteral("Abrir Arquivo de Ajuda"));
    ajuda->setCursor(Qt::PointingHandCursor);
    connect(ajuda, &QPushButton::clicked, this, [this] { AbreAjuda(kTopicoAjuda, this); });

    auto *layout = new QVBoxLayout(barra);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(rolagem, 1);
    layout->addWidget(ajuda);
    return barra;
}

void TFrmPrincipalTCMCE::montaBarraDeStatus(const QString &usuario)
{
    // The year and entity panels start empty and are filled by PreparaAoMostrar and
    // mostraPainelCliente.
    const QString textos[] = {QString(), QString(), QStringLiteral("Versão : ") + VersaoPrograma(),
                              QStringLiteral("Usuário: ") + usuario};
    for (int i = 0; i < 4; ++i) {
        auto *painel = new QLabel(textos[i], this);
        painel->setAlignment(Qt::AlignCenter);
        painel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        if (kPaineis[i].estica)
            painel->setMinimumWidth(kPaineis[i].largura);
        else
            painel->setFixedWidth(kPaineis[i].largura);
        // Only the stretching panel gets a factor of 1, so the user's panel takes any width left
        // over.
        statusBar()->addWidget(painel, kPaineis[i].estica ? 1 : 0);
        m_paineis << painel;
    }
    statusBar()->setSizeGripEnabled(false);
}

QString TFrmPrincipalTCMCE::textoPainel(int painel) const
{
    // An index out of range gives an empty string instead of failing.
    return painel >= 0 && painel < m_paineis.size() ? m_paineis.at(painel)->text() : QString();
}

QList<GrupoBarraLateral *> TFrmPrincipalTCMCE::gruposLaterais() const
{
    return m_grupos;
}

void TFrmPrincipalTCMCE::showEvent(QShowEvent *evento)
{
    QMainWindow::showEvent(evento);
    // Restoring from the task bar is not a new show.
    if (!evento->spontaneous() && !PreparaAoMostrar())
        Q_EMIT finalizaPrograma();
}

// Returns false only when the connection fails; problems reading the entity or migrating codes are
// shown and preparation goes on.
bool TFrmPrincipalTCMCE::PreparaAoMostrar()
{
    // The year is read before the connection test, so it is shown even when the connection fails.
    m_paineis.at(0)->setText(LeConfiguracaoVesk(m_dm.pastaPrograma()).Ano);
    try {
        // The returned connection is not used here; the call only tests that one can be made.
        m_dm.Conexao();
    } catch (const ErroExecucao &erro) {
        MostraErro(erro, this);
        return false;
    }
    mostraPainelCliente();
    migraCodigos();
    // Every group, including the generation group, starts collapsed once the window is ready.
    for (GrupoBarraLateral *grupo : std::as_const(m_grupos))
        grupo->setExpandido(false);
    return true;
}

void TFrmPrincipalTCMCE::mostraPainelCliente()
{
    try {
        Conjunto cliente = Conjunto::Abre(m_dm.Conexao(), QStringLiteral("SELECT * FROM CADCLI"), {},
                                          QStringLiteral("Leitura dos dados da entidade"));
        // An empty entity table leaves the panel blank and m_exercicio unchanged.
        if (cliente.vazio())
            return;
        m_exercicio = cliente.texto(QStringLiteral("MEXER"));
        m_paineis.at(1)->setText(cliente.texto(QStringLiteral("CLNT1")));
    } catch (const ErroExecucao &erro) {
        MostraErro(erro, this);
    }
}

void TFrmPrincipalTCMCE::migraCodigos()
{
    try {
        MigraCodigosTce(m_dm.Conexao());
    } catch (const ErroExecucao &erro) {
        MostraErro(erro, this);
    }
}

void TFrmPrincipalTCMCE::AbreGeracao()
{
    // Only one work window is kept open: the current one must close first.
    if (QMdiSubWindow *atual = m_area->currentSubWindow(); atual && atual->isVisible()) {
        if (!atual->close())
            return; // the window refused (a run in progress): keep it
    }
    std::unique_ptr<TfrmGeraArquivoTXT> janela;
    try {
        // If construction throws, nothing is added to the area.
        janela = std::make_unique<TfrmGeraArquivoTXT>(m_dm);
    } catch (const ErroExecucao &erro) {
        MostraErro(erro, this);
        return;
    }
    // Updates are held so that adding the window and maximising it paint only once.
    setUpdatesEnabled(false);
    // The area takes ownership through release. WA_DeleteOnClose deletes the subwindow and its
    // content when it closes.
    QMdiSubWindow *filha = m_area->addSubWindow(janela.release());
    filha->setAttribute(Qt::WA_DeleteOnClose);
    filha->showMaximized();
    setUpdatesEnabled(true);
}

// One click closes the open work window; the next closes the main window.
void TFrmPrincipalTCMCE::Sair()
{
    if (QMdiSubWindow *atual = m_area->currentSubWindow(); atual && atual->isVisible())
        atual->close();
    else
        close();
}

// Handles only the two available windows; any other value does nothing.
void TFrmPrincipalTCMCE::abre(Janela janela)
{
    switch (janela) {
    case Janela::CaminhoNotas:
        AbreCaminhoNotas();
        break;
    case Janela::CadDuplicados:
        AbreCadDuplicados();
        break;
    default:
        break;
    }
}

void TFrmPrincipalTCMCE::AbreCaminhoNotas()
{
    try {
        // Built inside the try so errors raised while reading the parameters path are caught as
        // well.
        TfrmCaminhoNotas janela(m_dm.CaminhoParametros(), this);
        MostraComFundo(janela);
    } catch (const ErroExecucao &erro) {
        MostraErro(erro, this);
    }
}

void TFrmPrincipalTCMCE::AbreCadDuplicados()
{
    const QString nome = NomeCadDuplicados();
    try {
        const QString programa = QDir(m_dm.pastaPrograma()).filePath(nome);
        // If the program is present it is started; if it is absent, the user gets the file name
        // and a download address instead.
        if (QFileInfo(programa).isFile()) {
            if (!ExecutaPrograma(QDir::toNativeSeparators(programa)))
                throw ErroExecucao(QStringLiteral("Programa não iniciado"), programa);
            return;
        }
        QString endereco = ArquivoIni(m_dm.CaminhoParametros())
                               .leTexto(QStringLiteral("TCMCE"), QStringLiteral("URL_CADDUPLICADOS"));
        // A blank or missing ini value falls back to the built-in address.
        if (endereco.trimmed().isEmpty())
            endereco = kUrlCadDuplicados;
        Informa(QStringLiteral("O arquivo Necessário para Execução do Programa não foi Localizado\" !"
                               "\n\nArquivo: \"%1\"\nFaça um Donwload do Arquivo em: \"%2\"!")
                    .arg(nome, endereco),
                this);
    } catch (const std::exception &) {
        // Any std::exception raised here, including a start failure, is replaced by a generic
        // notice padded with 15 spaces.
        const QString margem(15, u' ');
        Informa(QStringLiteral("Houve Algum Problema Com o \"Acerta Cadastros Duplicados\" !\n\n") + margem +
                    QStringLiteral("Favor Verificar !!!") + margem,
                this);
    }
}

} // namespace tcmce
