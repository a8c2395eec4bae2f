/*
 * Widget tests for TfrmGeraArquivoTXT on a test installation that the whole suite shares. The
 * fixture opens the window on a fresh Tdm and swaps its message, program-launch and report-preview
 * hooks for recorders (caixas, iniciados, impressoes), so no real window, program or printout
 * leaves the process. Tests find controls by object name and drive them with QTest clicks and
 * typing. They cover the opening layout, the reference rule on the group boxes, the choices kept
 * in TCMCEPARAM.ini, and demo runs over the BAS group with their status list and error log. They
 * also cover cancelling and closing mid-run, the printouts, the entity search and the error grid.
 * Dialogs the window opens with exec() are answered by QuandoAbrir timers set up before the click
 * that opens them.
 */
#include "ui/geraarquivo.h"

#include "common/formatacao.h"
#include "common/ini.h"
#include "config/tdm.h"
#include "engine/catalogo.h"
#include "engine/parametros.h"
#include "reports/relatorios.h"
#include "ui/dialogos.h"
#include "ui/logerros.h"
#include "ui/pesquisaempresa.h"
#include "ui/statusgeracao.h"

#include "support/bancoteste.h"
#include "support/impressao.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QRegularExpression>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using namespace tcmce;
using namespace tcmce::teste;

namespace {

// Runs `acao` on the next modal dialog of type T once it is up (the window opens its
// dialogs with exec()); gives up after a few seconds.
template <typename T> void QuandoAbrir(std::function<void(T &)> acao)
{
    // The timer lives on the heap and deletes itself with deleteLater once stopped, so it outlives
    // this function without an owner.
    auto *espera = new QTimer;
    espera->setInterval(10);
    // 500 tries at 10 ms gives about five seconds. The count is held through a shared pointer
    // because the captured lambda is not mutable, yet the count must change between calls.
    auto tentativas = std::make_shared<int>(500);
    QObject::connect(espera, &QTimer::timeout, [espera, acao, tentativas] {
        auto *dialogo = qobject_cast<T *>(QApplication::activeModalWidget());
        // Stops on the first dialog found or when the tries run out. The timer is stopped before
        // acao runs, so the event loops that acao starts cannot fire it again and the action runs
        // at most once.
        if (dialogo || --*tentativas == 0) {
            espera->stop();
            espera->deleteLater();
        }
        if (dialogo)
            acao(*dialogo);
    });
    espera->start();
}

class GeraArquivoTest : public ::testing::Test {
protected:
    // The installation is created once for the suite and deleted after its last test.
    static void SetUpTestSuite() { instalacao = new InstalacaoTeste(true); }
    static void TearDownTestSuite()
    {
        delete instalacao;
        instalacao = nullptr;
    }
    static InstalacaoTeste *instalacao;

    void SetUp() override
    {
        // Every test starts without stored choices. The INI file is removed before the data module
        // is built, so the window opens on its defaults.
        QFile::remove(Parametros());
        dm = std::make_unique<Tdm>(instalacao->pasta());
    }
    void TearDown() override
    {
        // The window was built from *dm, so it is destroyed before the data module.
        janela.reset();
        dm.reset();
    }

    QString Parametros() const { return instalacao->pastaDados() + QStringLiteral("TCMCEPARAM.ini"); }
    QString Trabalho(const char *nome) const
    {
        return QDir(instalacao->pasta()).filePath(QLatin1String(nome));
    }

    // Replaces any earlier window, so a test can call Abre twice to reopen it and read back what
    // the first window stored.
    TfrmGeraArquivoTXT &Abre()
    {
        janela = std::make_unique<TfrmGeraArquivoTXT>(*dm);
        // Boxes are recorded instead of shown, and launches are recorded and reported as
        // successful, so no program ever starts.
        janela->mostraMensagem = [this](const CaixaMensagem &c) { caixas.push_back(c); };
        janela->executaPrograma = [this](const QString &programa, const QStringList &argumentos) {
            iniciados << (QStringList{programa} + argumentos);
            return true;
        };
        janela->visualizaRelatorio = [this](const Relatorio &r, const QString &) {
            impressoes << r.textoDasPaginas().join(u'\n');
        };
        // A fixed size and show() give the controls real geometry, which the mouse clicks and the
        // column-width checks rely on.
        janela->resize(1200, 800);
        janela->show();
        return *janela;
    }

    template <typename T> T *Controle(const char *nome) const
    {
        // A missing object name fails the current test with the name streamed, while the pointer
        // is still returned to the caller.
        T *controle = janela->findChild<T *>(QLatin1String(nome));
        EXPECT_NE(controle, nullptr) << nome;
        return controle;
    }
    QCheckBox *Caixa(const char *nome) const { return Controle<QCheckBox>(nome); }
    ListaStatus &Lista() const { return *Controle<ListaStatus>("lstStatus"); }
    QTabWidget &Abas() const { return *Controle<QTabWidget>("PageGeral"); }
    // Finds a tab by its title, decoding the UTF-8 literal. An unknown title is a test failure and
    // counts as hidden.
    bool AbaVisivel(const char *titulo) const
    {
        for (int i = 0; i < Abas().count(); ++i)
            if (Abas().tabText(i) == QString::fromUtf8(titulo))
                return Abas().isTabVisible(i);
        ADD_FAILURE() << titulo;
        return false;
    }
    QString AbaAtual() const { return Abas().tabText(Abas().currentIndex()); }

    // Check boxes take clicks on their box and caption only: click near the box.
    void Clica(const char *nome)
    {
        QAbstractButton *botao = Controle<QAbstractButton>(nome);
        const QPoint ponto =
            qobject_cast<QCheckBox *>(botao) ? QPoint(8, botao->height() / 2) : botao->rect().center();
        QTest::mouseClick(botao, Qt::LeftButton, {}, ponto);
    }
    void EscolheCombo(const char *nome, int indice)
    {
        QComboBox *combo = Controle<QComboBox>(nome);
        // setCurrentIndex does not emit activated, which is the user signal the window reacts to,
        // so it is emitted by hand.
        combo->setCurrentIndex(indice);
        Q_EMIT combo->activated(indice);
    }
    void Digita(const char *nome, const QString &texto)
    {
        QLineEdit *campo = Controle<QLineEdit>(nome);
        campo->clear();
        // keyClicks types one character at a time, so handlers see each keystroke as they would
        // from real typing.
        QTest::keyClicks(campo, texto);
    }

    // The choices of a demo run; only the BAS group, so the rows do not depend on which
    // other generators this build has.
    void EscolheDemo(int referencia, int responsavel = 0, const char *entidade = "1", bool consolidar = true)
    {
        EscolheCombo("cboMesSIM", referencia);
        EscolheCombo("ComboResponsavel", responsavel);
        Digita("edEmpresa", QLatin1String(entidade));
        Digita("edMunicipio", QStringLiteral("057"));
        // The run writes into a subfolder of this folder named by the two-digit reference, for
        // example "03" for March.
        Digita("edCaminho", saida.path() + QDir::separator());
        Controle<QCheckBox>("CheckConsolidar")->setChecked(consolidar);
        // Ticks the mark-all box first, so the next click clears every group whatever state the
        // reference left; BAS is then ticked alone.
        if (!Caixa("CheckTOD")->isChecked())
            Clica("CheckTOD");
        Clica("CheckTOD"); // every group cleared
        Clica("CheckBAS");
    }

    QStringList Textos() const
    {
        QStringList textos;
        for (const CaixaMensagem &c : caixas)
            textos << c.texto;
        return textos;
    }

    QTemporaryDir saida;
    std::unique_ptr<Tdm> dm;
    std::unique_ptr<TfrmGeraArquivoTXT> janela;
    QVector<CaixaMensagem> caixas;
    QVector<QStringList> iniciados;
    QStringList impressoes; // the pages of each printout previewed, joined
};
InstalacaoTeste *GeraArquivoTest::instalacao = nullptr;

// The twelve group boxes, used to check the reference rule box by box.
const char *const kGrupos[] = {"CheckBAS", "CheckORC", "CheckBAL", "CheckDCR", "CheckLCO", "CheckDCD",
                               "CheckCRD", "CheckOUT", "CheckOSE", "CheckCPF", "CheckPAT", "CheckCTR"};

// The groups that stay ticked and enabled at reference 0, the budget reference.
bool GrupoDoOrcamento(const QString &nome)
{
    return nome == QLatin1String("CheckBAS") || nome == QLatin1String("CheckORC") ||
           nome == QLatin1String("CheckCPF");
}

} // namespace

TEST_F(GeraArquivoTest, OpensWithItsLayoutTextsAndDefaults)
{
    // Leftover work files are created empty here, and the window must delete them when it opens.
    for (const char *nome : {"DOC_OFICIO.XML", "LOG_ERROS.XML"}) {
        QFile sobra(Trabalho(nome));
        ASSERT_TRUE(sobra.open(QIODevice::WriteOnly));
    }
    Abre();

    EXPECT_EQ(janela->windowTitle(), QStringLiteral("Gera Arquivo TXT"));
    EXPECT_EQ(Controle<QLabel>("lblTitulo")->text(), QStringLiteral("TCM - CE  [ S I M  -  2012 ]"));
    EXPECT_EQ(Controle<QLabel>("lblVersaoLayout")->text(), QStringLiteral("SIM_2012_V_22122011"));
    const QStringList abas{QStringLiteral("Geração de Arquivos"), QStringLiteral("Escolha os Arquivos"),
                           QStringLiteral("Log de Erros"), QStringLiteral("SQL do Arquivo")};
    // Four tabs exist. The log and SQL tabs stay hidden until a run or Ctrl+F10 shows them.
    ASSERT_EQ(Abas().count(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Abas().tabText(i), abas[i]);
    EXPECT_TRUE(AbaVisivel("Geração de Arquivos"));
    EXPECT_FALSE(AbaVisivel("Log de Erros"));
    EXPECT_FALSE(AbaVisivel("SQL do Arquivo"));
    EXPECT_EQ(Abas().currentIndex(), 0);

    EXPECT_FALSE(Controle<QPushButton>("btnEtiqueta")->isEnabled());
    EXPECT_FALSE(Controle<QPushButton>("btnOficio")->isEnabled());
    EXPECT_TRUE(Controle<QPushButton>("btnGeraArq")->isEnabled());
    EXPECT_EQ(Controle<QPushButton>("btnGeraArq")->text(), QStringLiteral("Gerar Arquivos"));
    EXPECT_EQ(Controle<QPushButton>("BitParar")->text(), QStringLiteral("Cancelar"));
    EXPECT_EQ(Controle<QPushButton>("btnEtiqueta")->text(), QStringLiteral("Imp. Etiqueta"));
    EXPECT_EQ(Controle<QPushButton>("btnOficio")->text(), QStringLiteral("Imprimir Oficio"));
    EXPECT_EQ(Controle<QPushButton>("btnVisualizar")->text(), QStringLiteral("Imprimir Erros"));

    // Work files of an earlier run are gone.
    EXPECT_FALSE(QFile::exists(Trabalho("DOC_OFICIO.XML")));
    EXPECT_FALSE(QFile::exists(Trabalho("LOG_ERROS.XML")));

    // No stored choices: no reference, no responsibility, "X - Padrão", boxes ticked.
    auto *referencia = Controle<QComboBox>("cboMesSIM");
    // Index -1 means nothing is chosen, so the placeholder text shows instead.
    EXPECT_EQ(referencia->currentIndex(), -1);
    EXPECT_EQ(referencia->placeholderText(), QStringLiteral("< Selecione o Periodo >"));
    EXPECT_EQ(referencia->itemText(3), QStringLiteral("03 - Março"));
    EXPECT_EQ(Controle<QComboBox>("ComboResponsavel")->placeholderText(),
              QStringLiteral("< Selecione o Responsavel >"));
    EXPECT_EQ(Controle<QComboBox>("ComboTipoEnvio")->currentText(), QStringLiteral("X - Padrão"));
    EXPECT_TRUE(Controle<QCheckBox>("CheckConsolidar")->isChecked());
    for (const char *g : kGrupos)
        EXPECT_TRUE(Caixa(g)->isChecked() && Caixa(g)->isEnabled()) << g;
    EXPECT_EQ(Caixa("CheckLCO")->text(), QStringLiteral("Proc. Aquis. Contr. (.LCO)"));

    // Hints show their carriage returns as line breaks.
    EXPECT_EQ(referencia->toolTip(),
              QStringLiteral("Referência \"00\" somente irá gerar Arquivos de "
                             "Orçamento.\nArquivos Mensais serão gerados nos demais."));
    EXPECT_TRUE(
        Caixa("CheckDCD")
            ->toolTip()
            .startsWith(QStringLiteral("Estes controles de documentos funcionam de acordo com as\nopções")));

    // The file list: every catalogue file, ticked.
    auto *arquivos = Controle<QListWidget>("CheckXML");
    // 66 catalogue entries, all ticked. The first and last texts pin the order of the list.
    ASSERT_EQ(arquivos->count(), 66);
    EXPECT_EQ(arquivos->item(0)->text(), QStringLiteral("GE.BAS 101-GESTORES"));
    EXPECT_EQ(arquivos->item(65)->text(),
              QStringLiteral("RC.CTR 999-RESPONSÁVEIS PELA GERAÇÃO E ENVIO DE CONTAS MENSAIS"));
    for (int i = 0; i < arquivos->count(); ++i)
        EXPECT_EQ(arquivos->item(i)->checkState(), Qt::Checked) << i;

    const auto legendas = janela->findChildren<QLabel *>(QRegularExpression(QStringLiteral("^legenda")));
    QStringList textosLegenda;
    for (const QLabel *l : legendas)
        textosLegenda << l->text();
    // The five legend captions, found by the "legenda" object-name prefix, in the order
    // findChildren returns them.
    EXPECT_EQ(textosLegenda,
              (QStringList{QStringLiteral("Dados incorretos"), QStringLiteral("Com Sucesso"),
                           QStringLiteral("Sendo Preenchido"), QStringLiteral("Nenhuma Informação"),
                           QStringLiteral("Advertência ou Não Gerado por este Módulo")}));
    // Opening without stored data must raise no message at all.
    EXPECT_TRUE(caixas.isEmpty()) << Textos().join(u'|').toStdString();
}

TEST_F(GeraArquivoTest, ReferenceAndMarkAllSetTheGroupBoxes)
{
    Abre();
    // At reference 0 only BAS, ORC and CPF are ticked and enabled; every other group is unticked
    // and disabled.
    EscolheCombo("cboMesSIM", 0);
    for (const char *g : kGrupos) {
        const bool orcamento = GrupoDoOrcamento(QLatin1String(g));
        EXPECT_EQ(Caixa(g)->isChecked(), orcamento) << g;
        EXPECT_EQ(Caixa(g)->isEnabled(), orcamento) << g;
    }
    Clica("CheckTOD"); // was ticked: clears the budget groups
    for (const char *g : kGrupos)
        EXPECT_FALSE(Caixa(g)->isChecked()) << g;
    Clica("CheckTOD");
    for (const char *g : kGrupos)
        EXPECT_EQ(Caixa(g)->isChecked(), GrupoDoOrcamento(QLatin1String(g))) << g;

    // At a month reference such as 5, every group except ORC is ticked and enabled, and ORC is
    // both unticked and disabled.
    EscolheCombo("cboMesSIM", 5);
    for (const char *g : kGrupos) {
        const bool orcamento = QLatin1String(g) == QLatin1String("CheckORC");
        EXPECT_EQ(Caixa(g)->isChecked(), !orcamento) << g;
        EXPECT_EQ(Caixa(g)->isEnabled(), !orcamento) << g;
    }

    // "Marcar/Desmarcar Todos." clears and ticks the whole file list.
    auto *arquivos = Controle<QListWidget>("CheckXML");
    Clica("CheckBoxXML");
    for (int i = 0; i < arquivos->count(); ++i)
        ASSERT_EQ(arquivos->item(i)->checkState(), Qt::Unchecked) << i;
    // escolhas() mirrors the list, with all 66 unticked entries listed in desmarcados.
    EXPECT_EQ(janela->escolhas().desmarcados.size(), 66);
    Clica("CheckBoxXML");
    EXPECT_TRUE(janela->escolhas().desmarcados.isEmpty());
}

TEST_F(GeraArquivoTest, StoredReferenceWinsOverStoredGroupBoxes)
{
    {
        // Stores reference 5, responsibility 2 and send type 3. These must reopen as "05 - Maio",
        // "UG - Unidades Gestoras" and "E - Motivos Especificos".
        EscolhasGeracao e;
        e.referencia = 5;
        e.responsavel = 2;
        e.tipoEnvio = 3;
        e.grupos = {Grupo::ORC, Grupo::BAS}; // stale boxes of an older session
        ASSERT_TRUE(SalvaParametros(Parametros(), e));
    }
    Abre();
    EXPECT_EQ(Controle<QComboBox>("cboMesSIM")->currentText(), QStringLiteral("05 - Maio"));
    EXPECT_EQ(Controle<QComboBox>("ComboResponsavel")->currentText(),
              QStringLiteral("UG - Unidades Gestoras"));
    EXPECT_EQ(Controle<QComboBox>("ComboTipoEnvio")->currentText(),
              QStringLiteral("E - Motivos Especificos"));
    // Only ORC and BAS were stored, yet the rule for reference 5 ticks everything except ORC.
    for (const char *g : kGrupos)
        EXPECT_EQ(Caixa(g)->isChecked(), QLatin1String(g) != QLatin1String("CheckORC")) << g;
}

TEST_F(GeraArquivoTest, ChoicesAreRememberedWhenTheWindowCloses)
{
    Abre();
    EscolheCombo("cboMesSIM", 7);
    EscolheCombo("ComboResponsavel", 1);
    EscolheCombo("ComboTipoEnvio", 2);
    Digita("edCaminho", QStringLiteral("C:\\SIM\\"));
    Digita("edMunicipio", QStringLiteral("057"));
    Digita("edEmpresa", QStringLiteral("2"));
    // Consolidar starts ticked, so this click must make it come back false after reopening.
    Clica("CheckConsolidar");
    Clica("CheckPAT");
    const EscolhasGeracao antes = janela->escolhas();
    // An idle window closes, and the choices made above must be found again by the next window.
    ASSERT_TRUE(janela->close());

    Abre();
    const EscolhasGeracao depois = janela->escolhas();
    EXPECT_EQ(depois.referencia, 7);
    EXPECT_EQ(depois.responsavel, 1);
    EXPECT_EQ(depois.tipoEnvio, 2);
    EXPECT_EQ(depois.caminho, QStringLiteral("C:\\SIM\\"));
    EXPECT_EQ(depois.municipio, QStringLiteral("057"));
    EXPECT_EQ(depois.empresa, QStringLiteral("2"));
    EXPECT_EQ(depois.consolidar, antes.consolidar);
    EXPECT_FALSE(depois.consolidar);
    // The reference rule runs on show: the PAT box unticked before closing comes back.
    EXPECT_TRUE(depois.grupoMarcado(Grupo::PAT));
    // The INI file itself still holds PAT unticked. The tick on reopening comes from the reference
    // rule, not from the file.
    EXPECT_EQ(LeParametros(Parametros()).grupoMarcado(Grupo::PAT), false);
}

TEST_F(GeraArquivoTest, DemoRunFillsTheStatusListAndTheErrorLog)
{
    Abre();
    // Reference 3 runs only the BAS group, with output under "03".
    EscolheDemo(3);
    Clica("btnGeraArq");

    // A run with validation errors ends as ComErros, and the last box points the user to the error
    // view.
    EXPECT_EQ(janela->ultimoResultado().desfecho, Desfecho::ComErros);
    EXPECT_EQ(Textos().last(),
              QStringLiteral("Arquivos Gerados Com Erro, Clique em Visualizar Erros para Conferir!"));
    const QString pasta = saida.path() + QDir::separator() + QStringLiteral("03") + QDir::separator();
    struct Esperado {
        const char *arquivo;
        const char *descricao;
        ImagemStatus imagem;
    };
    // The five BAS files in run order: three fail validation and two succeed. Each name is a
    // two-letter prefix, then 2012 and 03, then the group extension.
    const Esperado esperados[] = {
        {"GE201203.BAS", "101-GESTORES", ImagemStatus::DadosIncorretos},
        {"CB201203.BAS", "106-CONTAS BANCÁRIAS DO MUNICÍPIO", ImagemStatus::DadosIncorretos},
        {"XC201203.BAS", "107-CONTAS EXTRA-ORÇAMENTÁRIAS", ImagemStatus::DadosIncorretos},
        {"UG201203.BAS", "108-UNIDADES GESTORAS", ImagemStatus::ComSucesso},
        {"OD201203.BAS", "109-ORDENADORES DE DESPESAS", ImagemStatus::ComSucesso},
    };
    ListaStatus &lista = Lista();
    ASSERT_EQ(lista.topLevelItemCount(), int(std::size(esperados)));
    const QString hoje = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    for (int i = 0; i < int(std::size(esperados)); ++i) {
        const Esperado &e = esperados[i];
        SCOPED_TRACE(e.arquivo);
        const QString caminho = pasta + QLatin1String(e.arquivo);
        EXPECT_EQ(lista.texto(i, ListaStatus::ArquivoGerado), QLatin1String(e.arquivo));
        EXPECT_EQ(lista.texto(i, ListaStatus::Descricao), QString::fromUtf8(e.descricao));
        EXPECT_EQ(lista.imagem(i), e.imagem);
        // A file with errors shows 1 line, whatever it holds.
        const int linhas = e.imagem == ImagemStatus::DadosIncorretos ? 1 : ContaLinhas(caminho);
        // Whatever count the list shows, each file on disk has more than one line.
        EXPECT_GT(ContaLinhas(caminho), 1);
        EXPECT_EQ(lista.texto(i, ListaStatus::Linhas), QString::number(linhas));
        EXPECT_EQ(lista.texto(i, ListaStatus::Data), hoje);
        // Only the " Kb" suffix of the size is checked, not its value.
        EXPECT_TRUE(lista.texto(i, ListaStatus::Tamanho).endsWith(QStringLiteral(" Kb")));
        EXPECT_EQ(lista.texto(i, ListaStatus::SalvoEm), caminho);
        EXPECT_EQ(lista.topLevelItem(i)->background(0).color(), ListaStatus::CorDaLinha(i));
    }
    // The colours of row 0 and row 1, which the loop above matched for each row through
    // CorDaLinha(i).
    EXPECT_EQ(ListaStatus::CorDaLinha(0), QColor(255, 255, 236));
    EXPECT_EQ(ListaStatus::CorDaLinha(1), QColor(210, 230, 210));

    // Progress reset, error count shown.
    EXPECT_EQ(Controle<QProgressBar>("GParte")->value(), 0);
    EXPECT_EQ(Controle<QProgressBar>("GTodos")->value(), 0);
    EXPECT_TRUE(Controle<QLabel>("LabArquivo")->text().isEmpty());
    // Three errors, matching the three failed files and the three grid rows below.
    EXPECT_EQ(Controle<QLabel>("LabContaErros")->text(), QStringLiteral("3 Erros Encontrados."));

    // The log tab comes to front with the entries and the print button.
    EXPECT_TRUE(AbaVisivel("Log de Erros"));
    EXPECT_EQ(AbaAtual(), QStringLiteral("Log de Erros"));
    auto *imprimirErros = Controle<QPushButton>("btnVisualizar");
    EXPECT_TRUE(imprimirErros->isVisible() && imprimirErros->isEnabled());
    auto &grade = *Controle<GradeLogErros>("DBGrid1");
    // One grid row per error. Column 2 is titled CAMPO, and the first row belongs to group 101.
    EXPECT_EQ(grade.model()->rowCount(), 3);
    EXPECT_EQ(grade.model()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("CAMPO"));
    EXPECT_TRUE(grade.model()->index(0, 1).data().toString().startsWith(QStringLiteral("101 - GESTORES")));

    // The run ended normally: the printouts can be asked for.
    EXPECT_TRUE(Controle<QPushButton>("btnEtiqueta")->isEnabled());
    EXPECT_TRUE(Controle<QPushButton>("btnOficio")->isEnabled());
    EXPECT_TRUE(Controle<QPushButton>("btnGeraArq")->isEnabled());

    // The queries went to the SQL memo.
    EXPECT_TRUE(Controle<QPlainTextEdit>("MemoSQL")->toPlainText().contains(
        QStringLiteral("\n############ 101 - GESTORES (GE201203.BAS) ############\n\n")));
}

TEST_F(GeraArquivoTest, FileWithoutRowsShowsNoInformationAndOpensNothing)
{
    Abre();
    // Reference 5 without consolidation. With these choices CB201205.BAS gets no rows.
    EscolheDemo(5, 0, "1", false);
    Clica("btnGeraArq");
    ListaStatus &lista = Lista();
    int semInformacao = -1;
    for (int i = 0; i < lista.topLevelItemCount(); ++i)
        if (lista.texto(i, ListaStatus::ArquivoGerado) == QLatin1String("CB201205.BAS"))
            semInformacao = i;
    ASSERT_GE(semInformacao, 0);
    EXPECT_EQ(lista.imagem(semInformacao), ImagemStatus::NenhumaInformacao);
    EXPECT_EQ(lista.texto(semInformacao, ListaStatus::Linhas), QStringLiteral("-"));
    // No file is written, so SalvoEm is empty and the line column shows "-" instead of a count.
    EXPECT_TRUE(lista.texto(semInformacao, ListaStatus::SalvoEm).isEmpty());
    EXPECT_FALSE(QFile::exists(saida.filePath(QStringLiteral("05/CB201205.BAS"))));

    caixas.clear();
    // Double-clicking that row must neither warn nor launch anything.
    janela->lstStatusDblClick(semInformacao);
    EXPECT_TRUE(caixas.isEmpty());
    EXPECT_TRUE(iniciados.isEmpty());
}

TEST_F(GeraArquivoTest, DoubleClickOpensTheFileWithTheEditorAsAnArgument)
{
    struct Caso {
        QString editor;
        bool abre;
        bool avisa;
    };
    // Three editor settings. The test program itself (an existing file) is launched; blank text
    // warns that no editor is set; a path that does not exist neither launches nor warns.
    const Caso casos[] = {
        {QCoreApplication::applicationFilePath(), true, false},
        {QStringLiteral("   "), false, true},
        {QStringLiteral("/nao/existe/editor"), false, false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.editor.toStdString());
        // The INI file is removed first, so the editor path is its only key when the window reads
        // it.
        QFile::remove(Parametros());
        ArquivoIni(Parametros()).gravaTexto(QStringLiteral("TCMCE"), QStringLiteral("BLOCO_NOTAS"), c.editor);
        caixas.clear();
        iniciados.clear();
        Abre();
        EscolheDemo(3);
        Clica("btnGeraArq");
        ASSERT_GT(Lista().topLevelItemCount(), 0);
        caixas.clear();
        Abas().setCurrentIndex(0);
        QCoreApplication::processEvents(); // lay the list out before clicking on it

        ListaStatus &lista = Lista();
        const QRect linha = lista.visualItemRect(lista.topLevelItem(0));
        // A single click selects the row before the double click, as a user's clicks would.
        QTest::mouseClick(lista.viewport(), Qt::LeftButton, {}, linha.center());
        QTest::mouseDClick(lista.viewport(), Qt::LeftButton, {}, linha.center());
        const QString arquivo = lista.texto(0, ListaStatus::SalvoEm);
        if (c.abre) {
            ASSERT_EQ(iniciados.size(), 1);
            // The editor is started with the generated file's full path as its only argument.
            EXPECT_EQ(iniciados[0], (QStringList{c.editor, arquivo}));
        } else {
            EXPECT_TRUE(iniciados.isEmpty());
        }
        ASSERT_EQ(caixas.size(), c.avisa ? 1 : 0);
        if (c.avisa) {
            EXPECT_EQ(caixas[0].titulo, QStringLiteral("Atenção"));
            // The text uses carriage returns as line breaks, checked character for character.
            EXPECT_EQ(caixas[0].texto,
                      QStringLiteral("Aplicativo para abrir o Arquivo ainda não foi definido.\r\rObs.: Para "
                                     "Defini-lo entre no menu \"Utilitários\" e escolha a opção \r\"Caminho "
                                     "do Editor de Textos\"."));
        }
    }
}

TEST_F(GeraArquivoTest, CancelStopsAfterTheFileBeingWritten)
{
    Abre();
    EscolheDemo(3);
    // The click is seen where the run processes pending input: when the first status row
    // is created. The buttons of an idle window are off meanwhile.
    bool gerarHabilitado = true, oficioHabilitado = true;
    // This timer fires only when the run lets events through, where the first status row is
    // created. It records the button states first and then clicks Cancelar.
    QTimer::singleShot(0, janela.get(), [&] {
        gerarHabilitado = Controle<QPushButton>("btnGeraArq")->isEnabled();
        oficioHabilitado = Controle<QPushButton>("btnOficio")->isEnabled();
        Clica("BitParar");
    });
    // Called directly, so the whole run, including its event processing and the cancel, happens
    // inside this call.
    janela->btnGeraArqClick();

    EXPECT_FALSE(gerarHabilitado);
    EXPECT_FALSE(oficioHabilitado);
    EXPECT_EQ(janela->ultimoResultado().desfecho, Desfecho::Abandonada);
    // Only the first file's row exists and its status is final. CB201203.BAS, the next file, is
    // never written.
    ASSERT_EQ(Lista().topLevelItemCount(), 1);
    EXPECT_EQ(Lista().texto(0, ListaStatus::ArquivoGerado), QStringLiteral("GE201203.BAS"));
    EXPECT_NE(Lista().imagem(0), ImagemStatus::SendoPreenchido);
    EXPECT_FALSE(QFile::exists(saida.filePath(QStringLiteral("03/CB201203.BAS"))));
    ASSERT_FALSE(caixas.isEmpty());
    EXPECT_EQ(caixas.last().texto, QStringLiteral("Operação Cancelada. Verifique os Erros ocorridos."));
    EXPECT_EQ(caixas.last().titulo, QStringLiteral("Atenção"));
    EXPECT_EQ(AbaAtual(), QStringLiteral("Log de Erros"));
    EXPECT_TRUE(Controle<QPushButton>("btnVisualizar")->isVisible());
    // A cancelled run leaves both print buttons off, unlike a run that ends normally.
    EXPECT_FALSE(Controle<QPushButton>("btnOficio")->isEnabled());
    EXPECT_FALSE(Controle<QPushButton>("btnEtiqueta")->isEnabled());
    EXPECT_TRUE(Controle<QPushButton>("btnGeraArq")->isEnabled());
}

TEST_F(GeraArquivoTest, ClosingDuringARunCancelsItAndKeepsTheWindow)
{
    Abre();
    EscolheDemo(3);
    bool fechou = true;
    // Closing from inside the run is refused and abandons the run instead, leaving the window open
    // with one row.
    QTimer::singleShot(0, janela.get(), [&] { fechou = janela->close(); });
    janela->btnGeraArqClick();
    EXPECT_FALSE(fechou);
    EXPECT_TRUE(janela->isVisible());
    EXPECT_EQ(janela->ultimoResultado().desfecho, Desfecho::Abandonada);
    EXPECT_EQ(Lista().topLevelItemCount(), 1);
    // Once the run has returned, close succeeds.
    EXPECT_TRUE(janela->close()); // idle again
}

TEST_F(GeraArquivoTest, FolderChooserFillsTheFolderField)
{
    Abre();
    const QString pasta = saida.path() + QDir::separator();
    // Set up before the click, because the button opens the chooser with exec(), which blocks
    // until the action selects a folder.
    QuandoAbrir<TfrmOpenDiretorio>([&](TfrmOpenDiretorio &escolha) {
        escolha.selecionaPasta(saida.path());
        escolha.selecionar();
    });
    Clica("btnCaminho");
    // The field receives the chosen folder with its trailing separator.
    EXPECT_EQ(Controle<QLineEdit>("edCaminho")->text(), pasta);
}

TEST_F(GeraArquivoTest, RefusedRunPutsTheFocusOnTheControlAndKeepsThePrintButtons)
{
    Abre();
    EscolheDemo(3);
    Clica("btnGeraArq");
    ASSERT_TRUE(Controle<QPushButton>("btnOficio")->isEnabled());
    // The window must be active for hasFocus to report the focused field.
    janela->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(janela.get()));

    caixas.clear();
    // An empty entity refuses the run before any work: one box, focus on the field, no log tab.
    Digita("edEmpresa", QString());
    Clica("btnGeraArq");
    EXPECT_EQ(janela->ultimoResultado().desfecho, Desfecho::Recusada);
    EXPECT_EQ(Textos(), QStringList{QStringLiteral("Entidade Contábil,\rNão Pode Ficar Vázio!")});
    EXPECT_TRUE(Controle<QLineEdit>("edEmpresa")->hasFocus());
    EXPECT_FALSE(AbaVisivel("Log de Erros"));
    // Print buttons enabled by the earlier good run stay enabled after a refusal.
    EXPECT_TRUE(Controle<QPushButton>("btnOficio")->isEnabled());
    EXPECT_TRUE(Controle<QPushButton>("btnEtiqueta")->isEnabled());
}

TEST_F(GeraArquivoTest, PrintButtonsPreviewTheThreePrintouts)
{
    Abre();
    EscolheDemo(3);
    Clica("btnGeraArq");
    Clica("btnOficio");
    Clica("btnEtiqueta");
    Clica("btnVisualizar");
    // Previews in click order: the letter, the labels, then the error report, each as its joined
    // page text.
    ASSERT_EQ(impressoes.size(), 3);
    EXPECT_TRUE(impressoes[0].contains(QStringLiteral("GE201203.BAS")));
    EXPECT_TRUE(impressoes[0].contains(QStringLiteral("SENHOR PRESIDENTE,")));
    EXPECT_TRUE(impressoes[1].contains(QStringLiteral("ETIQUETAS A SEREM COLADAS NOS DISCOS")));
    EXPECT_TRUE(impressoes[1].contains(QStringLiteral("Março/2012")));
    EXPECT_TRUE(impressoes[2].contains(QStringLiteral("RELATORIO DE ERROS - EXPORTAÇÃO SIM")));
    EXPECT_TRUE(impressoes[2].contains(QStringLiteral("101 - GESTORES")));
}

TEST_F(GeraArquivoTest, LabelButtonWithoutLabelDataWarns)
{
    Abre();
    // A chamber has no budget file: nothing is written, no label row is kept.
    EscolheDemo(0, 1, "2", false);
    // Adds ORC to BAS. With responsibility 1 and entity 2, neither group writes a file.
    Clica("CheckORC");
    Clica("btnGeraArq");
    ASSERT_EQ(janela->ultimoResultado().desfecho, Desfecho::SemArquivos);
    EXPECT_EQ(Textos().last(), QStringLiteral("Nenhum Arquivo para Ser Exportado....!"));
    // The label button stays on after a run with no files, but it only warns, with an Aviso box,
    // and previews nothing.
    ASSERT_TRUE(Controle<QPushButton>("btnEtiqueta")->isEnabled());

    caixas.clear();
    Clica("btnEtiqueta");
    EXPECT_TRUE(impressoes.isEmpty());
    ASSERT_EQ(caixas.size(), 1);
    EXPECT_EQ(caixas[0].tipo, TipoMensagem::Aviso);
    EXPECT_EQ(caixas[0].texto, QStringLiteral("Nenhuma Informação encontrada para Impressão da Etiqueta."));
}

TEST_F(GeraArquivoTest, CtrlF10TogglesTheSqlTabAndCtrlASelectsTheMemo)
{
    Abre();
    janela->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(janela.get()));
    // Tab 1 is current and a check box has focus, so the shortcut is tested from a control
    // unrelated to the memo.
    Abas().setCurrentIndex(1);
    Controle<QCheckBox>("CheckBoxXML")->setFocus();

    // The first Ctrl+F10 shows the SQL tab and brings it to the front.
    QTest::keyClick(janela.get(), Qt::Key_F10, Qt::ControlModifier);
    EXPECT_TRUE(AbaVisivel("SQL do Arquivo"));
    EXPECT_EQ(AbaAtual(), QStringLiteral("SQL do Arquivo"));

    auto *memo = Controle<QPlainTextEdit>("MemoSQL");
    memo->setPlainText(QStringLiteral("SELECT 1\nFROM CADCLI"));
    memo->setFocus();
    QTest::keyClick(memo, Qt::Key_A, Qt::ControlModifier);
    // selectedText reports line breaks as U+2029, so this is the whole text, newline included.
    EXPECT_EQ(memo->textCursor().selectedText(), QStringLiteral("SELECT 1\u2029FROM CADCLI"));

    // A second Ctrl+F10, pressed in the memo, hides the tab and returns to tab 0.
    QTest::keyClick(memo, Qt::Key_F10, Qt::ControlModifier);
    EXPECT_FALSE(AbaVisivel("SQL do Arquivo"));
    EXPECT_EQ(Abas().currentIndex(), 0);
}

TEST_F(GeraArquivoTest, StatusListSharesItsWidthBetweenTheTwoTextColumns)
{
    Abre();
    ListaStatus &lista = Lista();
    for (int largura : {1000, 1200, 862}) {
        lista.resize(largura, 200);
        // The two text columns split what remains after 360 pixels, each minus 10. For a width of
        // 1000: (1000 - 360) / 2 = 320, minus 10 gives 310; 862 gives 241.
        const int esperada = qRound((largura - 360) / 2.0) - 10;
        EXPECT_EQ(lista.columnWidth(ListaStatus::Descricao), esperada) << largura;
        EXPECT_EQ(lista.columnWidth(ListaStatus::SalvoEm), esperada) << largura;
        EXPECT_EQ(lista.columnWidth(ListaStatus::ArquivoGerado), 120);
        EXPECT_EQ(lista.columnWidth(ListaStatus::Linhas), 70);
    }
}

TEST_F(GeraArquivoTest, EntitySearchFillsTheEntityFields)
{
    Abre();
    // The first search is left with btnVoltar, so the municipality keeps "999".
    Digita("edMunicipio", QStringLiteral("999"));
    QuandoAbrir<TFrmPesquisaEmpresa>([](TFrmPesquisaEmpresa &pesquisa) {
        pesquisa.findChild<QPushButton *>(QStringLiteral("btnVoltar"))->click();
    });
    Clica("btnPesquisa");
    EXPECT_EQ(Controle<QLineEdit>("edMunicipio")->text(), QStringLiteral("999"));

    QuandoAbrir<TFrmPesquisaEmpresa>([](TFrmPesquisaEmpresa &pesquisa) {
        QTableWidget *grade = pesquisa.grade();
        // Row 1, column 1 is the chamber's name. Double-clicking it fills municipality 057, entity
        // 2 and the name label.
        const QRect camara = grade->visualItemRect(grade->item(1, 1));
        QTest::mouseClick(grade->viewport(), Qt::LeftButton, {}, camara.center());
        QTest::mouseDClick(grade->viewport(), Qt::LeftButton, {}, camara.center());
    });
    Clica("btnPesquisa");
    EXPECT_EQ(Controle<QLineEdit>("edMunicipio")->text(), QStringLiteral("057"));
    EXPECT_EQ(Controle<QLineEdit>("edEmpresa")->text(), QStringLiteral("2"));
    EXPECT_EQ(Controle<QLabel>("lblNome")->text(),
              QStringLiteral("2 - Câmara Municipal de São Bento do Sertão"));
}

TEST_F(GeraArquivoTest, EntitySearchListsTheEntitiesInItsColours)
{
    // The search dialog is built straight on the data module's connection, without the generation
    // window.
    TFrmPesquisaEmpresa pesquisa(dm->Conexao());
    EXPECT_EQ(pesquisa.windowTitle(), QStringLiteral("Pesquisa de Empresas"));
    QTableWidget *grade = pesquisa.grade();
    ASSERT_EQ(grade->rowCount(), 3);
    EXPECT_EQ(grade->horizontalHeaderItem(0)->text(), QStringLiteral("ENTIDADE"));
    EXPECT_EQ(grade->horizontalHeaderItem(1)->text(), QStringLiteral("NOME"));
    EXPECT_EQ(grade->horizontalHeaderItem(2)->text(), QStringLiteral("COD. MUNICÍPIO"));
    EXPECT_EQ(grade->item(2, 1)->text(), QStringLiteral("Fundo Municipal de Saúde de São Bento do Sertão"));
    EXPECT_EQ(grade->item(0, 0)->background().color(), QColor(239, 239, 230)); // 15134703
    EXPECT_EQ(grade->item(1, 0)->background().color(), QColor(247, 247, 239)); // 15726583
    EXPECT_EQ(grade->palette().color(QPalette::Highlight), QColor(247, 222, 156));

    auto *ok = pesquisa.findChild<QPushButton *>(QStringLiteral("btnOk"));
    EXPECT_EQ(ok->text(), QStringLiteral("&Ok"));
    EXPECT_TRUE(ok->isDefault());
    // Selecting row 2 makes escolhida return entity "3" with municipality code "57", without the
    // leading zero that edMunicipio shows.
    grade->selectRow(2);
    const EmpresaPesquisada fundo = pesquisa.escolhida();
    EXPECT_EQ(fundo.EMPRESA, QStringLiteral("3"));
    EXPECT_EQ(fundo.CODMUNTCE, QStringLiteral("57"));
}

TEST_F(GeraArquivoTest, ErrorGridCutsLongLinesSortsAndShowsTheWholeLine)
{
    Abre();
    auto &grade = *Controle<GradeLogErros>("DBGrid1");
    // Rows are put straight into the window's log table, with no run. One of them carries a
    // 700-character LINHA.
    TabelaLocal log = janela->geracao().tabelas.CdsLOG;
    const QString longa = QString(700, u'X');
    log.adiciona({3, QStringLiteral("ERRO"), QStringLiteral("106 - CONTAS BANCÁRIAS DO MUNICÍPIO"),
                  QStringLiteral("UO"), QStringLiteral("E"), QString(), QStringLiteral("CAMPO VAZIO"),
                  longa});
    log.adiciona({12, QStringLiteral("ERRO"), QStringLiteral("101 - GESTORES"), QStringLiteral("CPF"),
                  QStringLiteral("CPF INVÁLIDO"), QStringLiteral("CORRIJA"), QStringLiteral("1"), QString()});
    // No run has shown the log tab, so it is shown by hand before the grid is filled and measured.
    Abas().setTabVisible(2, true);
    Abas().setCurrentIndex(2);
    grade.mostra(log);
    grade.ajustaLarguras();

    struct Largura {
        int coluna;
        int pixels;
    };
    // Each width follows the longer of a column's title and its longest cell, at 10 or 8 pixels
    // per character. "STATUS" has 6 characters, so 60; LINHA uses the 600 characters the cell
    // keeps.
    const Largura larguras[] = {
        {0, 60},      // "STATUS" is longer than "ERRO": 10 per title character
        {1, 8 * 35},  // the longest TIPO
        {2, 50},      // "CAMPO"
        {5, 10 * 20}, // "VALOR DO CAMPO ATUAL" is longer than "CAMPO VAZIO"
        {6, 10 * 22}, // "SOLUÇÃO A SER APLICADA" is longer than "CORRIJA"
        {7, 8 * 600}, // LINHA as the cell shows it
    };
    for (const Largura &l : larguras)
        EXPECT_EQ(grade.columnWidth(l.coluna), l.pixels) << l.coluna;

    // Title clicks sort, the second one the other way round.
    QHeaderView *titulos = grade.horizontalHeader();
    // Clicks 10 pixels inside the title of column 1.
    QTest::mouseClick(titulos->viewport(), Qt::LeftButton, {},
                      QPoint(titulos->sectionViewportPosition(1) + 10, titulos->height() / 2));
    // The first click sorts column 1 ascending, so 101 comes first; the second click reverses it,
    // so 106 comes first.
    EXPECT_TRUE(grade.model()->index(0, 1).data().toString().startsWith(QStringLiteral("101")));
    QTest::mouseClick(titulos->viewport(), Qt::LeftButton, {},
                      QPoint(titulos->sectionViewportPosition(1) + 10, titulos->height() / 2));
    EXPECT_TRUE(grade.model()->index(0, 1).data().toString().startsWith(QStringLiteral("106")));

    // A double click on LINHA shows the whole line in its own window.
    grade.scrollTo(grade.model()->index(0, 7));
    QCoreApplication::processEvents();
    QString mostrada;
    QSize tamanho;
    QuandoAbrir<DetalheLinha>([&](DetalheLinha &detalhe) {
        auto *memo = detalhe.findChild<QPlainTextEdit *>();
        mostrada = memo->toPlainText();
        tamanho = detalhe.size();
        EXPECT_TRUE(memo->isReadOnly());
        detalhe.accept();
    });
    const QRect celula = grade.visualRect(grade.model()->index(0, 7));
    // qMax keeps the click inside the viewport when the cell begins to the left of it.
    const QPoint ponto(qMax(celula.left(), 0) + 20, celula.center().y());
    QTest::mouseClick(grade.viewport(), Qt::LeftButton, {}, ponto);
    QTest::mouseDClick(grade.viewport(), Qt::LeftButton, {}, ponto);
    // The detail window shows all 700 characters, not the cut cell text, read-only, at a size of
    // 700 by 300.
    EXPECT_EQ(mostrada, longa);
    EXPECT_EQ(tamanho, QSize(700, 300));
}
