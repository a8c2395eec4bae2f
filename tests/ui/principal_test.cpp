/*
 * Tests the program's main window with GoogleTest and Qt Test. Each test builds a throwaway
 * installation on disk, opens a Tdm over its folder and drives a TFrmPrincipalTCMCE over that Tdm.
 * The tests check the title text, the menu and side-bar layout, the status panels, the data
 * migration on first show, the error path when no database exists, MDI sub-windows and the launch
 * of an external tool. Message boxes are caught by RespondeCaixas instead of being shown, so tests
 * read each box's title, text and icon from its vistas list.
 */
#include "caixas.h"
#include "common/ini.h"
#include "config/tdm.h"
#include "support/bancoteste.h"
#include "support/impressao.h"
#include "ui/dialogos.h"
#include "ui/geraarquivo.h"
#include "ui/principal.h"
#include "ui/programa.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using tcmce::GrupoBarraLateral;
using tcmce::Tdm;
using tcmce::TFrmPrincipalTCMCE;
using tcmce::teste::InstalacaoTeste;
using tcmce::teste::RespondeCaixas;

namespace {

// Tooltip that marks an entry as not yet available. The menu and side-bar tests tie an entry's
// disabled state to this exact text.
const QString kProximaVersao = u"Disponível em uma próxima versão do programa."_s;

// Creates or overwrites the file with the given bytes. ASSERT_TRUE inside a void helper only
// returns from the helper, so the calling test keeps running after a failed open.
void Grava(const QString &caminho, const QByteArray &conteudo)
{
    QFile arquivo(caminho);
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    arquivo.write(conteudo);
}

// An installation with the entity's row, and a window over it.
struct JanelaPrincipal {
    // Members are built in declaration order, so instalacao exists before dm reads its folder, and
    // dm exists before janela is built over it. Without comDemo, one CADCLI row is inserted after
    // the window is built, so only code that reads CADCLI later, such as on show, sees the year
    // and entity name.
    explicit JanelaPrincipal(const QString &usuario = {}, bool comDemo = false)
        : instalacao(comDemo), dm(instalacao.pasta()), janela(dm, usuario)
    {
        if (!comDemo)
            instalacao.executa(u"INSERT INTO CADCLI (CGC, MEXER, CLNT1) VALUES (?, ?, ?)"_s,
                               {u"07.000.000/0001-00"_s, u"2012"_s, u"CÂMARA MUNICIPAL DE IPUEIRAS"_s});
    }

    InstalacaoTeste instalacao;
    Tdm dm;
    TFrmPrincipalTCMCE janela;
};

TEST(TFrmPrincipalTCMCE, TituloComADataDoProgramaEAVersao)
{
    // A fixed modification time on a real file makes the timestamp in the title predictable. Grava
    // must create the file first, because setFileTime needs an open file.
    QTemporaryDir pasta;
    const QString programa = pasta.filePath(u"tcmce-sim"_s);
    Grava(programa, "x");
    QFile arquivo(programa);
    ASSERT_TRUE(arquivo.open(QIODevice::ReadWrite));
    ASSERT_TRUE(arquivo.setFileTime(QDateTime(QDate(2012, 3, 5), QTime(14, 7, 9)),
                                    QFileDevice::FileModificationTime));
    arquivo.close();

    EXPECT_EQ(tcmce::TituloJanelaPrincipal(programa),
              u"VESK 8.0 - MODULO TCM-CE - Atualizado dia 05/03/2012 14:07:09   Versão : "_s +
                  tcmce::VersaoPrograma());
    // When the program file does not exist, the title falls back to a fixed text with no timestamp
    // or version.
    EXPECT_EQ(tcmce::TituloJanelaPrincipal(pasta.filePath(u"nao-existe"_s)),
              u"Tribunal de Contas dos Municípios do Estado do Ceará"_s);
    // The version must be exactly four dot-separated runs of digits.
    EXPECT_TRUE(
        QRegularExpression(u"^\\d+\\.\\d+\\.\\d+\\.\\d+$"_s).match(tcmce::VersaoPrograma()).hasMatch());
}

TEST(TFrmPrincipalTCMCE, MenusComSuasEntradasESeparadores)
{
    JanelaPrincipal p;
    QStringList menus;
    for (QAction *acaoMenu : p.janela.menuBar()->actions()) {
        QStringList itens{acaoMenu->text()};
        for (QAction *acao : acaoMenu->menu()->actions()) {
            itens << (acao->isSeparator() ? u"-"_s : acao->text());
            if (!acao->isSeparator()) {
                // A non-separator entry must be enabled exactly when its tooltip differs from
                // kProximaVersao.
                EXPECT_EQ(acao->isEnabled(), acao->toolTip() != kProximaVersao) << acao->text().toStdString();
            }
        }
        // Each menu is flattened to "title|item|-|item", with "-" for separators. One comparison
        // then checks order, separators and spacing. Leading and doubled spaces in the expected
        // texts are part of the labels.
        menus << itens.join(u'|');
    }
    EXPECT_EQ(menus, (QStringList{
                         u"   Cadastros|Orgãos (OR.BAS - 103)|-|Gestores/Ordenadores (GE.BAS  - 101)|"
                         u"Responsáveis pela Geração e Envio (RC.CTR - 999)|-|"
                         u"Obras Municipais/Serviços de Engenharia (OS.OSE - 901)|-|Diárias (DA.OUT - 805)"_s,
                         u"Relacionamento|Contas Extra-Orçamentárias|-|Fontes de Recurso|-|"
                         u"Contas Bancárias com Unidades Orçamentárias|"
                         u"Definir Unidade Orçamentária padrão para as  Receitas|-|"
                         u"Configuração dos Tipos de Folha de Pagamento / Diárias|-|"
                         u"Códigos para Unidades Orçamentárias (UO.BAS - 104)|"
                         u"Códigos para Orgãos (OR.BAS - 103)|"
                         u"Códigos para Unidades Gestoras (UG.BAS - 108) "_s,
                         u"   Utilitários|Importação dos Arquivos da Folha de Pagto (.CPF)|"
                         u"Comparar Arquivo Externo da Folha de Pagamento|-|"
                         u"Caminho do Editor de Texto (Bloco de Notas)|-|"
                         u"Acerta Cadastros Duplicador  (Fornecedores)"_s}));

    // A second pass collects the enabled entries. Only the editor path and the duplicates tool are
    // expected to be enabled.
    QStringList habilitadas;
    for (QAction *acaoMenu : p.janela.menuBar()->actions())
        for (QAction *acao : acaoMenu->menu()->actions())
            if (!acao->isSeparator() && acao->isEnabled())
                habilitadas << acao->text();
    EXPECT_EQ(habilitadas, (QStringList{u"Caminho do Editor de Texto (Bloco de Notas)"_s,
                                        u"Acerta Cadastros Duplicador  (Fornecedores)"_s}));
}

TEST(TFrmPrincipalTCMCE, BarraLateralComGruposEBotoes)
{
    JanelaPrincipal p;
    QStringList grupos;
    for (GrupoBarraLateral *grupo : p.janela.gruposLaterais()) {
        QStringList itens{grupo->titulo()};
        for (QPushButton *botao : grupo->botoes()) {
            itens << botao->text();
            if (!botao->isEnabled()) {
                EXPECT_EQ(botao->toolTip(), kProximaVersao);
            }
        }
        // Side-bar groups are flattened the same way. A disabled button must carry kProximaVersao
        // as its tooltip.
        grupos << itens.join(u'|');
    }
    EXPECT_EQ(grupos,
              (QStringList{u"Gerar Arquivo SIM|Gerar Arquivos"_s,
                           u"Cadastros|Dados Orgãos     |Gestores/Orden.|Resp. pelo Envio | Cad. Obras"
                           u"        | Cad. Diárias       "_s,
                           u"Tabelas|Cód. Extra Orç.|Fontes Recurso|UO para Contas|UO das Receitas|"
                           u"Folha Pagam.  |Cód. Orgãos        |Cód. Un. Gestora|Cód. Un. Orçam. "_s}));
    // The first button of the first group is the generate button. It is enabled and has its own
    // tooltip.
    QPushButton *gerar = p.janela.gruposLaterais().at(0)->botoes().at(0);
    EXPECT_TRUE(gerar->isEnabled());
    EXPECT_EQ(gerar->toolTip(), u"Impressão dos Anexos"_s);

    // The help button is not in any group, so it is found by text among all child buttons. If
    // several match, the last one wins.
    QPushButton *ajuda = nullptr;
    for (QPushButton *botao : p.janela.findChildren<QPushButton *>())
        if (botao->text() == u"Arquivo de Help"_s)
            ajuda = botao;
    ASSERT_NE(ajuda, nullptr);
    EXPECT_EQ(ajuda->toolTip(), u"Abrir Arquivo de Ajuda"_s);
}

TEST(TFrmPrincipalTCMCE, AoMostrarPreencheOStatusEFechaOsGrupos)
{
    // Runs once with no user and once with a user name. Panel 3 shows "Usuário: " followed by the
    // name, or nothing after it when there is none.
    for (const QString &usuario : {QString(), u"maria.lima"_s}) {
        JanelaPrincipal p(usuario);
        // Groups are expanded first so the test can see that show collapses every one of them.
        for (GrupoBarraLateral *grupo : p.janela.gruposLaterais())
            grupo->setExpandido(true);
        p.janela.show();
        EXPECT_EQ(p.janela.textoPainel(0), u"2012"_s);
        EXPECT_EQ(p.janela.textoPainel(1), u"CÂMARA MUNICIPAL DE IPUEIRAS"_s);
        EXPECT_EQ(p.janela.textoPainel(2), u"Versão : "_s + tcmce::VersaoPrograma());
        EXPECT_EQ(p.janela.textoPainel(3), u"Usuário: "_s + usuario);
        EXPECT_EQ(p.janela.Exercicio(), u"2012"_s);
        for (GrupoBarraLateral *grupo : p.janela.gruposLaterais())
            EXPECT_FALSE(grupo->expandido()) << grupo->titulo().toStdString();
    }
}

// On first show, the BALCO_TCE values of DESDIS and RECDIS are copied into COD_TCE, and
// DESDIS.BALCO_TCE is left null.
TEST(TFrmPrincipalTCMCE, MigracaoDosCodigosSoNaPrimeiraVez)
{
    JanelaPrincipal p;
    p.instalacao.executa(u"INSERT INTO DESDIS (FICHA, EMPRESA, BALCO_TCE) VALUES (1, 1, '4455')"_s);
    p.instalacao.executa(u"INSERT INTO RECDIS (FICHA, EMPRESA, BALCO_TCE) VALUES (1, 1, '7788')"_s);

    p.janela.show();
    EXPECT_EQ(p.instalacao.valor(u"SELECT COD_TCE FROM DESDIS"_s).toString(), u"4455"_s);
    EXPECT_EQ(p.instalacao.valor(u"SELECT COD_TCE FROM RECDIS"_s).toString(), u"7788"_s);
    EXPECT_TRUE(p.instalacao.valor(u"SELECT BALCO_TCE FROM DESDIS"_s).isNull());

    // After a hide and a second show, COD_TCE keeps its old value while the new BALCO_TCE stays
    // untouched. This proves the migration does not run again.
    p.instalacao.executa(u"UPDATE DESDIS SET BALCO_TCE = '9999'"_s);
    p.janela.hide();
    p.janela.show();
    EXPECT_EQ(p.instalacao.valor(u"SELECT COD_TCE FROM DESDIS"_s).toString(), u"4455"_s);
    EXPECT_EQ(p.instalacao.valor(u"SELECT BALCO_TCE FROM DESDIS"_s).toString(), u"9999"_s);
}

TEST(TFrmPrincipalTCMCE, SemBancoAvisaEPedeOFimDoPrograma)
{
    QTemporaryDir pasta;
    // The ini points the database path at the empty temporary folder, so no database file is found
    // there.
    Grava(tcmce::CaminhoVeskIni(pasta.path()),
          (u"[VESK]\r\nAno=2012\r\nCaminho_Base_Dados="_s + pasta.path() + u"/\r\n"_s).toUtf8());
    Tdm dm(pasta.path());
    TFrmPrincipalTCMCE janela(dm, {});
    // The window asks for the program to end through the finalizaPrograma signal. The spy checks
    // that the signal is emitted exactly once.
    QSignalSpy finaliza(&janela, &TFrmPrincipalTCMCE::finalizaPrograma);

    // RespondeCaixas must exist before show, or the critical box would not be captured.
    RespondeCaixas respostas;
    janela.show();
    ASSERT_EQ(respostas.vistas.size(), 1);
    EXPECT_EQ(respostas.vistas[0].titulo, u"Erro na Base de Dados"_s);
    EXPECT_EQ(respostas.vistas[0].texto,
              u"Base de Dados do sistema não encontrada !!! O Sistema será finalizado."_s);
    EXPECT_EQ(respostas.vistas[0].icone, QMessageBox::Critical);
    EXPECT_EQ(finaliza.count(), 1);
}

TEST(TFrmPrincipalTCMCE, GeracaoAbertaDeNovoSubstituiAAnteriorESairFechaAntesDeEncerrar)
{
    JanelaPrincipal p({}, true);
    RespondeCaixas respostas;
    p.janela.show();
    QMdiArea *area = p.janela.areaDeTrabalho();

    p.janela.AbreGeracao();
    ASSERT_EQ(area->subWindowList().size(), 1);
    // A QPointer turns null when its widget is deleted. This lets the test see that the first form
    // was destroyed.
    QPointer<QWidget> primeira = area->subWindowList().at(0)->widget();
    EXPECT_NE(qobject_cast<tcmce::TfrmGeraArquivoTXT *>(primeira), nullptr);
    EXPECT_TRUE(area->subWindowList().at(0)->isMaximized());

    p.janela.AbreGeracao();
    // Deletions queued with deleteLater run only when posted DeferredDelete events are flushed.
    // Without this call, the first form would still be alive here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(primeira.isNull());
    ASSERT_EQ(area->subWindowList().size(), 1);
    EXPECT_NE(qobject_cast<tcmce::TfrmGeraArquivoTXT *>(area->subWindowList().at(0)->widget()), nullptr);

    // The first Sair closes the open sub-window but leaves the main window visible. The second
    // Sair, with no sub-window left, hides the main window.
    p.janela.Sair();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(area->subWindowList().isEmpty());
    EXPECT_TRUE(p.janela.isVisible());

    p.janela.Sair();
    EXPECT_FALSE(p.janela.isVisible());
}

TEST(TFrmPrincipalTCMCE, CaminhoDoEditorAbreSobreOFundoComOValorSalvo)
{
    JanelaPrincipal p;
    // The parameter file is written before the entry is triggered, so the dialog reads BLOCO_NOTAS
    // when it opens.
    Grava(p.instalacao.pastaDados() + u"TCMCEPARAM.ini"_s, "[TCMCE]\r\nBLOCO_NOTAS=/usr/bin/kate\r\n");
    QString valor;
    // The callback keeps returning false until a modal TfrmCaminhoNotas is current. It then reads
    // the field and rejects the dialog, which lets the blocked trigger return. concluido confirms
    // that the callback ran.
    tcmce::teste::QuandoPronto fechaJanela([&] {
        auto *notas = tcmce::teste::ModalAtual<tcmce::TfrmCaminhoNotas>();
        if (!notas)
            return false;
        valor = notas->campo()->text();
        notas->reject();
        return true;
    });
    QAction *entrada = nullptr;
    for (QAction *acaoMenu : p.janela.menuBar()->actions())
        for (QAction *acao : acaoMenu->menu()->actions())
            if (acao->text() == u"Caminho do Editor de Texto (Bloco de Notas)"_s)
                entrada = acao;
    ASSERT_NE(entrada, nullptr);
    // Blocks inside the modal dialog until the callback rejects it.
    entrada->trigger();
    EXPECT_TRUE(fechaJanela.concluido());
    EXPECT_EQ(valor, u"/usr/bin/kate"_s);
}

TEST(TFrmPrincipalTCMCE, FerramentaDeDuplicadosAusenteMostraOndeBaixar)
{
    // The expected executable name depends on the platform, because the message repeats it.
    const QString nome =
#ifdef Q_OS_WIN
        u"CadDuplicados.exe"_s;
#else
        u"CadDuplicados"_s;
#endif
    struct Caso {
        QByteArray parametros;
        QString endereco;
    };
    // In the first case the download address comes from URL_CADDUPLICADOS in the parameter file.
    // In the second case the key is missing and a built-in default address is expected.
    const Caso casos[] = {
        {"[TCMCE]\r\nURL_CADDUPLICADOS=https://suporte.exemplo.org/cad.zip\r\n",
         u"https://suporte.exemplo.org/cad.zip"_s},
        {"[TCMCE]\r\n", u"http://www.exemplo.com.br/CadDuplicados.zip"_s},
    };
    for (const Caso &caso : casos) {
        JanelaPrincipal p;
        Grava(p.instalacao.pastaDados() + u"TCMCEPARAM.ini"_s, caso.parametros);
        RespondeCaixas respostas;
        p.janela.AbreCadDuplicados();
        ASSERT_EQ(respostas.vistas.size(), 1);
        EXPECT_EQ(respostas.vistas[0].titulo, u"Atenção"_s);
        EXPECT_EQ(respostas.vistas[0].icone, QMessageBox::Information);
        // The message is compared character for character, including its quotes and line breaks.
        EXPECT_EQ(respostas.vistas[0].texto,
                  u"O arquivo Necessário para Execução do Programa não foi Localizado\" !\n\n"
                  u"Arquivo: \""_s +
                      nome + u"\"\nFaça um Donwload do Arquivo em: \""_s + caso.endereco + u"\"!"_s);
    }
}

#ifndef Q_OS_WIN
TEST(TFrmPrincipalTCMCE, FerramentaDeDuplicadosPresenteEIniciada)
{
    JanelaPrincipal p;
    const QString programa = QDir(p.instalacao.pasta()).filePath(u"CadDuplicados"_s);
    const QString marca = QDir(p.instalacao.pasta()).filePath(u"executou"_s);
    // A shell script stands in as CadDuplicados in the installation folder and touches a marker
    // file when run. It is made executable so it can be started.
    Grava(programa, ("#!/bin/sh\ntouch '" + marca.toUtf8() + "'\n"));
    QFile::setPermissions(programa, QFile::permissions(programa) | QFileDevice::ExeOwner);

    RespondeCaixas respostas;
    p.janela.AbreCadDuplicados();
    // The launch runs apart from the test, so the test polls for up to 5000 ms until the marker
    // appears. No message box is expected.
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(marca); }, 5000));
    EXPECT_TRUE(respostas.vistas.isEmpty());
}
#endif

} // namespace
