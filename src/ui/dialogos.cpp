/*
 * Implements four shared dialogs: a folder picker over a file-system tree, a setting for the
 * text-editor path kept in the INI file, a file copier that writes its destination through
 * QSaveFile, and a frameless wait window with a gauge. Helpers in the anonymous namespace show
 * message boxes through Mensagem and build buttons. In TfrmOpenDiretorio the status label holds
 * the selected path: a change in the tree's selection writes it, and selecionar, novaPasta and
 * deletarPasta read it. TfrmCaminhoNotas and TfrmCopiaArquivo expose their line edits, so callers
 * can fill them in before showing the dialog.
 */
#include "ui/dialogos.h"

#include "common/ini.h"
#include "ui/ajuda.h"
#include "ui/mensagem.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSaveFile>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace tcmce {

namespace {

const QString kPastaInvalida = QStringLiteral("Diretório Selecionado Não Existe ou Caminho Inválido!");

void Aviso(const QString &texto, QWidget *pai)
{
    Mensagem(texto, TipoMensagem::Aviso, QMessageBox::Ok, {}, {}, 0, QMessageBox::NoButton, pai);
}

void Informa(const QString &texto, QWidget *pai)
{
    Mensagem(texto, TipoMensagem::Informacao, QMessageBox::Ok, {}, {}, 0, QMessageBox::NoButton, pai);
}

void Erro(const QString &texto, QWidget *pai)
{
    Mensagem(texto, TipoMensagem::Erro, QMessageBox::Ok, {}, {}, 0, QMessageBox::NoButton, pai);
}

QPushButton *Botao(const QString &texto, QStyle::StandardPixmap icone, QWidget *pai)
{
    auto *botao = new QPushButton(pai->style()->standardIcon(icone), texto, pai);
    // With auto-default off, a button does not become the default just by taking focus, so Enter
    // goes only to a button set with setDefault.
    botao->setAutoDefault(false);
    return botao;
}

// The native form of a folder, ending with a separator.
QString ComSeparador(const QString &pasta)
{
    QString texto = QDir::toNativeSeparators(pasta);
    if (!texto.isEmpty() && !texto.endsWith(u'\\') && !texto.endsWith(u'/'))
        texto += QDir::separator();
    return texto;
}

// Copies over any existing destination; the old file stays intact when the copy fails.
// Returns the system's reason for a failure, empty on success.
QString CopiaSobrescrevendo(const QString &origem, const QString &destino)
{
    QFile entrada(origem);
    if (!entrada.open(QIODevice::ReadOnly))
        return entrada.errorString();
    // QSaveFile writes to a temporary file; the old destination is replaced only at commit.
    QSaveFile saida(destino);
    if (!saida.open(QIODevice::WriteOnly))
        return saida.errorString();
    while (!entrada.atEnd()) {
        // The copy reads 1 MiB blocks (1 << 20 bytes), so a large file is never held in memory
        // whole.
        const QByteArray bloco = entrada.read(1 << 20);
        // An empty block with no error only means the data has ended; an empty block with an error
        // is the only read failure.
        if (bloco.isEmpty() && entrada.error() != QFileDevice::NoError) {
            saida.cancelWriting();
            return entrada.errorString();
        }
        // A short write cancels the save file, so it discards its temporary file and no partial
        // copy replaces the destination.
        if (saida.write(bloco) != bloco.size()) {
            saida.cancelWriting();
            return saida.errorString();
        }
    }
    // commit is the step that moves the new file over the old one, so its failure is reported like
    // the others.
    return saida.commit() ? QString() : saida.errorString();
}

} // namespace

// ---------------------------------------------------------------------------------------
// TfrmOpenDiretorio

TfrmOpenDiretorio::TfrmOpenDiretorio(QWidget *pai, const QString &inicial) : QDialog(pai)
{
    setWindowTitle(QStringLiteral("Selecione o Diretório"));
    resize(460, 520);

    m_modelo = new QFileSystemModel(this);
    // Only folders and drives are listed, never files, so any selection in the tree is a folder.
    m_modelo->setFilter(QDir::AllDirs | QDir::Drives | QDir::NoDotAndDotDot);
    // With an empty root path, the model starts at the top of the file system, where the drives
    // are listed.
    m_modelo->setRootPath(QString());
    // Read-only stops renaming and drag-and-drop inside the tree; folders are created and deleted
    // only through the buttons.
    m_modelo->setReadOnly(true);

    m_arvore = new QTreeView(this);
    m_arvore->setModel(m_modelo);
    m_arvore->setHeaderHidden(true);
    // Every column after the name (size, type, date) is hidden.
    for (int coluna = 1; coluna < m_modelo->columnCount(); ++coluna)
        m_arvore->hideColumn(coluna);
    // Each change of the current item rewrites the status line, which the buttons then act on.
    connect(m_arvore->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &TfrmOpenDiretorio::mostraSelecionada);
    // pastaLida compares each loaded folder with m_aguardandoPasta to know when to scroll to the
    // selection.
    connect(m_modelo, &QFileSystemModel::directoryLoaded, this, &TfrmOpenDiretorio::pastaLida);

    m_status = new QLabel(this);
    m_status->setFrameShape(QFrame::StyledPanel);
    m_status->setFrameShadow(QFrame::Sunken);
    // The path in the status line can be selected and copied with the mouse.
    m_status->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // This keeps the label one text line tall even while it is empty.
    m_status->setMinimumHeight(m_status->fontMetrics().height() + 8);

    auto *selecionar = Botao(QStringLiteral("Selecionar"), QStyle::SP_DialogApplyButton, this);
    auto *nova = Botao(QStringLiteral("Nova Pasta"), QStyle::SP_FileDialogNewFolder, this);
    auto *deletar = Botao(QStringLiteral("Deletar Pasta"), QStyle::SP_TrashIcon, this);
    auto *sair = Botao(QStringLiteral("Sair"), QStyle::SP_DialogCloseButton, this);
    selecionar->setDefault(true);
    connect(selecionar, &QPushButton::clicked, this, &TfrmOpenDiretorio::selecionar);
    connect(nova, &QPushButton::clicked, this, &TfrmOpenDiretorio::pedeNomeDaPasta);
    connect(deletar, &QPushButton::clicked, this, &TfrmOpenDiretorio::deletarPasta);
    connect(sair, &QPushButton::clicked, this, &TfrmOpenDiretorio::sair);

    auto *botoes = new QHBoxLayout;
    botoes->addWidget(nova);
    botoes->addWidget(deletar);
    botoes->addStretch();
    botoes->addWidget(selecionar);
    botoes->addWidget(sair);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_arvore, 1);
    layout->addLayout(botoes);
    layout->addWidget(m_status);

    // The tree may not have loaded the folder yet, which is why selecionaPasta records a folder to
    // wait for.
    if (!inicial.isEmpty())
        selecionaPasta(inicial);
}

QString TfrmOpenDiretorio::linhaDeStatus() const
{
    return m_status->text();
}

void TfrmOpenDiretorio::selecionaPasta(const QString &pasta)
{
    // The model looks paths up with forward slashes, so native input is converted and cleaned:
    // C:\a\..\b becomes C:/b.
    const QModelIndex indice = m_modelo->index(QDir::cleanPath(QDir::fromNativeSeparators(pasta)));
    // A path the model cannot find leaves the current selection unchanged.
    if (!indice.isValid())
        return;
    m_arvore->setCurrentIndex(indice);
    m_arvore->expand(indice);
    m_arvore->scrollTo(indice);
    // absolutePath of the selected folder is its parent folder; when the model reports that parent
    // as loaded, the selected row is in place.
    m_aguardandoPasta = QFileInfo(m_modelo->filePath(indice)).absolutePath();
}

void TfrmOpenDiretorio::pastaLida(const QString &pasta)
{
    // The tree reads and sorts folders in the background: bring the selection into view once
    // the folder around it is ready.
    if (pasta != m_aguardandoPasta)
        return;
    m_aguardandoPasta.clear();
    // The 50 ms timer has m_arvore as its context, so it is dropped if the tree is destroyed
    // first. The scroll runs after the current event has been handled.
    QTimer::singleShot(50, m_arvore, [this] {
        m_arvore->scrollTo(m_arvore->currentIndex(), QAbstractItemView::PositionAtCenter);
    });
}

void TfrmOpenDiretorio::mostraSelecionada()
{
    // An invalid current index gives an empty path, and ComSeparador keeps it empty.
    m_status->setText(ComSeparador(m_modelo->filePath(m_arvore->currentIndex())));
}

void TfrmOpenDiretorio::selecionar()
{
    const QString pasta = linhaDeStatus();
    // A lone backslash (the root as the status line shows it) is refused, as are an empty path and
    // a path that is no longer a folder.
    if (pasta.isEmpty() || pasta == QStringLiteral("\\") || !QFileInfo(pasta).isDir()) {
        Aviso(kPastaInvalida, this);
        return;
    }
    m_selecionado = pasta;
    accept();
}

void TfrmOpenDiretorio::sair()
{
    // reject() follows, so exec() also returns Rejected.
    m_selecionado.clear();
    reject();
}

void TfrmOpenDiretorio::pedeNomeDaPasta()
{
    bool confirmado = false;
    const QString nome =
        QInputDialog::getText(this, QStringLiteral("Nova Pasta"), QStringLiteral("Digite o Nome:"),
                              QLineEdit::Normal, QStringLiteral("Nova Pasta"), &confirmado);
    // Cancel in the input box does nothing. With an empty name, novaPasta builds the selected
    // folder's own path, which exists, so the "already exists" warning appears.
    if (confirmado)
        novaPasta(nome);
}

void TfrmOpenDiretorio::novaPasta(const QString &nome)
{
    // Without a selected folder the name would land in the program's working folder.
    if (linhaDeStatus().isEmpty()) {
        Aviso(kPastaInvalida, this);
        return;
    }
    const QString caminho = linhaDeStatus() + nome;
    // exists is also true for a file, so a file with that name blocks the new folder too.
    if (QFileInfo::exists(caminho)) {
        Aviso(QStringLiteral("Diretório Já Existe!"), this);
        return;
    }
    // mkpath also creates any missing intermediate folders when the name contains separators.
    if (!QDir().mkpath(caminho)) {
        Erro(QStringLiteral("Não foi possível criar a pasta:\n") + caminho, this);
        return;
    }
    // Selecting the new folder moves the tree to it and, through currentChanged, updates the
    // status line.
    selecionaPasta(caminho);
}

void TfrmOpenDiretorio::deletarPasta()
{
    const QString pasta = linhaDeStatus();
    if (pasta.isEmpty() || !QFileInfo(pasta).isDir()) {
        Aviso(kPastaInvalida, this);
        return;
    }
    // Only an empty folder goes; a folder with contents stays, without a word.
    QDir pai(pasta);
    // cdUp returns false at a root, so a root is never passed to rmdir. After a removal, the
    // parent folder becomes the selection.
    if (pai.cdUp() && QDir().rmdir(pasta))
        selecionaPasta(pai.path());
}

// ---------------------------------------------------------------------------------------
// TfrmCaminhoNotas

TfrmCaminhoNotas::TfrmCaminhoNotas(QString caminhoParametros, QWidget *pai)
    : QDialog(pai), m_caminhoParametros(std::move(caminhoParametros))
{
    setWindowTitle(QStringLiteral("Selecione o Aplicativo de Edição de Texto para Visualizar os Arquivos"));
    // A height of 0 lets the layout's minimum height decide; only the width is set to 620.
    resize(620, 0);

    auto *explicacao =
        new QLabel(QStringLiteral("Selecione o Caminho do Aplicativo para Visualizar o Conteúdo do Arquivo "
                                  "Gerado,\npara visualizar o arquivo basta dar um duplo clique no arquivo "
                                  "desejado\n\nEx: C:\\windows\\notepad.exe"),
                   this);
    explicacao->setWordWrap(true);

    m_campo = new QLineEdit(this);
    m_campo->setText(
        ArquivoIni(m_caminhoParametros).leTexto(QStringLiteral("TCMCE"), QStringLiteral("BLOCO_NOTAS")));
    auto *procura = new QToolButton(this);
    procura->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    procura->setToolTip(QStringLiteral("Procurar o aplicativo"));
    connect(procura, &QToolButton::clicked, this, &TfrmCaminhoNotas::procuraAplicativo);

    auto *linhaCampo = new QHBoxLayout;
    linhaCampo->addWidget(m_campo, 1);
    linhaCampo->addWidget(procura);

    auto *ajuda = Botao(QStringLiteral("Ajuda"), QStyle::SP_DialogHelpButton, this);
    auto *salvar = Botao(QStringLiteral("&Salvar"), QStyle::SP_DialogSaveButton, this);
    auto *fechar = Botao(QStringLiteral("Fechar"), QStyle::SP_DialogCloseButton, this);
    connect(ajuda, &QPushButton::clicked, this,
            [this] { AbreAjuda(QStringLiteral("::/IDH_Topic2170.htm"), this); });
    connect(salvar, &QPushButton::clicked, this, &TfrmCaminhoNotas::salvar);
    // Fechar leaves the INI untouched; only salvar writes the setting.
    connect(fechar, &QPushButton::clicked, this, &QDialog::reject);

    auto *botoes = new QHBoxLayout;
    botoes->addWidget(ajuda);
    botoes->addStretch();
    botoes->addWidget(salvar);
    botoes->addWidget(fechar);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(explicacao);
    layout->addSpacing(6);
    layout->addLayout(linhaCampo);
    layout->addSpacing(6);
    layout->addLayout(botoes);
}

void TfrmCaminhoNotas::procuraAplicativo()
{
    // The chooser opens in the folder of the path already typed in the field.
    QFileDialog escolha(this, windowTitle(), QFileInfo(m_campo->text()).absolutePath());
    escolha.setFileMode(QFileDialog::ExistingFile);
#ifdef Q_OS_WIN
    escolha.setNameFilter(QStringLiteral("Aplicativos (*.exe)"));
#else
    // Programs here carry no extension: any file the person may run.
    escolha.setNameFilter(QStringLiteral("Aplicativos (*)"));
    // AllDirs keeps folders visible for browsing, while Executable limits the files offered to
    // programs.
    escolha.setFilter(QDir::AllDirs | QDir::Files | QDir::Executable | QDir::NoDotAndDotDot);
#endif
    // Cancel leaves the field as it was.
    if (escolha.exec() == QDialog::Accepted && !escolha.selectedFiles().isEmpty())
        m_campo->setText(QDir::toNativeSeparators(escolha.selectedFiles().constFirst()));
}

bool TfrmCaminhoNotas::salvar()
{
    ArquivoIni parametros(m_caminhoParametros);
    // The field's text is passed as it is, so saving a blank field stores a blank setting.
    if (!parametros.gravaTexto(QStringLiteral("TCMCE"), QStringLiteral("BLOCO_NOTAS"), m_campo->text())) {
        Erro(QStringLiteral("Não foi possível gravar o parâmetro no arquivo:\n") +
                 QDir::toNativeSeparators(m_caminhoParametros),
             this);
        return false;
    }
    Informa(QStringLiteral("Parâmetro Salvo Com Sucesso!"), this);
    return true;
}

// ---------------------------------------------------------------------------------------
// TfrmCopiaArquivo

TfrmCopiaArquivo::TfrmCopiaArquivo(QWidget *pai) : QDialog(pai)
{
    setWindowTitle(QStringLiteral("Copiar Arquivo para Diretório de Exportação"));
    resize(560, 0);

    m_origem = new QLineEdit(this);
    m_destino = new QLineEdit(this);
    auto *campos = new QFormLayout;
    // Both fields grow with the dialog under every style, not only the styles that stretch them by
    // default.
    campos->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    campos->addRow(QStringLiteral("Origem do Arquivo"), m_origem);
    campos->addRow(QStringLiteral("Destino do Arquivo"), m_destino);

    auto *copiar = Botao(QStringLiteral("Copiar Arquivo"), QStyle::SP_DialogSaveButton, this);
    auto *fechar = Botao(QStringLiteral("Fechar"), QStyle::SP_DialogCloseButton, this);
    connect(copiar, &QPushButton::clicked, this, &TfrmCopiaArquivo::copiar);
    connect(fechar, &QPushButton::clicked, this, &QDialog::reject);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(copiar);
    botoes->addWidget(fechar);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(campos);
    layout->addSpacing(6);
    layout->addLayout(botoes);
}

bool TfrmCopiaArquivo::copiar()
{
    const QString origem = m_origem->text();
    const QString destino = m_destino->text();
    // The source is checked first, so no destination folder is created for a missing file.
    if (!QFileInfo(origem).isFile()) {
        Aviso(QStringLiteral("Arquivo de Origem Não Encontrado!"), this);
        return false;
    }
    // The destination's own folder is created when missing (one level, not a whole path).
    const QFileInfo arquivoDestino(destino);
    // mkdir's result is not checked: it also returns false for a folder that already exists. Any
    // real problem shows up in the copy's error.
    QDir().mkdir(arquivoDestino.absolutePath());
    const QString falha = CopiaSobrescrevendo(origem, destino);
    if (!falha.isEmpty()) {
        // The message gives the destination's absolute native path and the reason
        // CopiaSobrescrevendo returned.
        Erro(QStringLiteral("O arquivo não foi copiado para:\n%1\n\n%2")
                 .arg(QDir::toNativeSeparators(arquivoDestino.absoluteFilePath()), falha),
             this);
        return false;
    }
    Informa(QStringLiteral("Arquivo Copiado Com Sucesso!"), this);
    return true;
}

// ---------------------------------------------------------------------------------------
// Tfrmaguarde

Tfrmaguarde::Tfrmaguarde(QWidget *pai) : QDialog(pai)
{
    setWindowTitle(QStringLiteral("Aguarde..."));
    // Frameless, so the border drawn by the inner frame's stylesheet is the window's only edge.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setWindowOpacity(220.0 / 255.0);

    auto *moldura = new QFrame(this);
    moldura->setFrameShape(QFrame::Box);
    // The object name limits the stylesheet to this frame, so the labels and the gauge inside it
    // keep their default look.
    moldura->setObjectName(QStringLiteral("molduraAguarde"));
    moldura->setStyleSheet(
        QStringLiteral("#molduraAguarde { border: 1px solid rgb(64, 128, 128); background: white; }"));

    auto *figura = new QLabel(moldura);
    figura->setPixmap(style()->standardIcon(QStyle::SP_BrowserReload).pixmap(32, 32));
    auto *rotulo = new QLabel(QStringLiteral("Aguarde..."), moldura);
    QFont fonte = rotulo->font();
    fonte.setPointSize(fonte.pointSize() + 3);
    fonte.setBold(true);
    rotulo->setFont(fonte);
    rotulo->setAlignment(Qt::AlignCenter);
    m_gauge = new QProgressBar(moldura);
    m_gauge->setTextVisible(true);

    auto *topo = new QHBoxLayout;
    topo->addWidget(figura);
    topo->addWidget(rotulo, 1);
    auto *interno = new QVBoxLayout(moldura);
    interno->setContentsMargins(16, 12, 16, 12);
    interno->addLayout(topo);
    interno->addWidget(m_gauge);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(moldura);
    // showEvent uses this fixed size when it centres the window.
    setFixedSize(320, 100);
}

void Tfrmaguarde::showEvent(QShowEvent *evento)
{
    // A maximum of 1 hides the gauge; QProgressBar's default maximum of 100 shows it. This is
    // checked at each show, so the maximum must be set before show().
    m_gauge->setVisible(m_gauge->maximum() != 1);
    QDialog::showEvent(evento);
    // The window is centred on the parent's top-level window; without a parent, on the screen's
    // available area.
    const QWidget *referencia = parentWidget() ? parentWidget()->window() : nullptr;
    const QRect area =
        referencia ? referencia->frameGeometry() : (screen() ? screen()->availableGeometry() : QRect());
    // Example: a parent framed at (100,100) and 800×600 has its centre at (499,399). The window's
    // rect centre is (159,49), so the window moves to (340,350).
    if (area.isValid())
        move(area.center() - rect().center());
}

} // namespace tcmce
