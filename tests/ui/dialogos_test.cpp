/*
 * Drives the small dialogs by calling their slot methods directly instead of clicking: the folder
 * chooser, the file copier, the editor-path form kept in an INI file, and the wait window. Each
 * test builds its files under its own QTemporaryDir. It then checks the results on disk, the
 * dialog's own result and the message boxes that RespondeCaixas recorded and answered. Grava and
 * Le write and read raw bytes, so file contents compare byte for byte.
 */
#include "caixas.h"
#include "common/ini.h"
#include "support/impressao.h"
#include "ui/dialogos.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using tcmce::Tfrmaguarde;
using tcmce::TfrmCaminhoNotas;
using tcmce::TfrmCopiaArquivo;
using tcmce::TfrmOpenDiretorio;
using tcmce::teste::RespondeCaixas;

namespace {

// Compared exactly. Both selecting and deleting show this text when the highlighted folder is not
// on disk.
const QString kPastaInvalida = u"Diretório Selecionado Não Existe ou Caminho Inválido!"_s;

// The expected form of a chosen folder is native separators plus one trailing separator. For
// example, "/tmp/a/SIM" becomes "/tmp/a/SIM/" on Unix-like systems and "C:\a\SIM\" on Windows.
QString Nativo(const QString &pasta)
{
    return QDir::toNativeSeparators(pasta) + QDir::separator();
}

// ASSERT_TRUE inside a void helper returns from Grava only, not from the test that called it.
void Grava(const QString &caminho, const QByteArray &conteudo)
{
    QFile arquivo(caminho);
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    arquivo.write(conteudo);
}

// Returns empty bytes when the file cannot be opened, so a missing destination simply compares
// unequal to the expected content.
QByteArray Le(const QString &caminho)
{
    QFile arquivo(caminho);
    return arquivo.open(QIODevice::ReadOnly) ? arquivo.readAll() : QByteArray();
}

TEST(TfrmOpenDiretorio, PastaEscolhidaTerminaComSeparador)
{
    QTemporaryDir raiz;
    ASSERT_TRUE(QDir(raiz.path()).mkdir(u"SIM"_s));
    // The constructor takes the start folder and shows it at once on the status line, in native
    // form with the trailing separator.
    TfrmOpenDiretorio janela(nullptr, raiz.filePath(u"SIM"_s));
    EXPECT_EQ(janela.windowTitle(), u"Selecione o Diretório"_s);
    EXPECT_EQ(janela.linhaDeStatus(), Nativo(raiz.filePath(u"SIM"_s)));

    // An existing folder is accepted with no message box at all.
    RespondeCaixas respostas;
    janela.selecionar();
    EXPECT_TRUE(respostas.vistas.isEmpty());
    EXPECT_EQ(janela.result(), QDialog::Accepted);
    EXPECT_EQ(janela.DiretorioSelecionado(), Nativo(raiz.filePath(u"SIM"_s)));
}

TEST(TfrmOpenDiretorio, PastaQueDeixouDeExistirNaoESelecionada)
{
    QTemporaryDir raiz;
    ASSERT_TRUE(QDir(raiz.path()).mkdir(u"SIM"_s));
    TfrmOpenDiretorio janela(nullptr, raiz.filePath(u"SIM"_s));
    // Removing the folder after construction makes selecionar look at the disk when it is clicked,
    // not at the state seen when the dialog opened.
    ASSERT_TRUE(QDir(raiz.path()).rmdir(u"SIM"_s));

    RespondeCaixas respostas;
    janela.selecionar();
    EXPECT_EQ(respostas.textos(), QStringList{kPastaInvalida});
    EXPECT_TRUE(janela.DiretorioSelecionado().isEmpty());

    // Leaving after a refused selection closes the dialog as Rejected and keeps the selection
    // empty.
    janela.sair();
    EXPECT_EQ(janela.result(), QDialog::Rejected);
    EXPECT_TRUE(janela.DiretorioSelecionado().isEmpty());
}

TEST(TfrmOpenDiretorio, NovaPastaEDeletarPasta)
{
    QTemporaryDir raiz;
    TfrmOpenDiretorio janela(nullptr, raiz.path());
    RespondeCaixas respostas;

    janela.novaPasta(u"Remessa/Marco"_s); // missing parents are created too
    EXPECT_TRUE(QFileInfo(raiz.filePath(u"Remessa/Marco"_s)).isDir());
    // After creating the folders, the status line moves to the innermost new folder.
    EXPECT_EQ(janela.linhaDeStatus(), Nativo(raiz.filePath(u"Remessa/Marco"_s)));
    EXPECT_TRUE(respostas.vistas.isEmpty());

    janela.selecionaPasta(raiz.path());
    // Creating a folder that already exists gives a single warning and changes nothing on disk.
    janela.novaPasta(u"Remessa"_s);
    EXPECT_EQ(respostas.textos(), QStringList{u"Diretório Já Existe!"_s});

    // A folder with contents stays, without a word; an empty one goes.
    janela.selecionaPasta(raiz.filePath(u"Remessa"_s));
    janela.deletarPasta();
    EXPECT_TRUE(QFileInfo(raiz.filePath(u"Remessa"_s)).isDir());
    // The one recorded box is still the earlier "Já Existe" warning; deleting the non-empty folder
    // added none.
    EXPECT_EQ(respostas.vistas.size(), 1);
    janela.selecionaPasta(raiz.filePath(u"Remessa/Marco"_s));
    janela.deletarPasta();
    EXPECT_FALSE(QFileInfo::exists(raiz.filePath(u"Remessa/Marco"_s)));
    // Deleting an empty folder moves the status line up to its parent.
    EXPECT_EQ(janela.linhaDeStatus(), Nativo(raiz.filePath(u"Remessa"_s)));

    // Remessa is still the selected folder but is removed behind the dialog's back, so deleting it
    // now reports the invalid-folder message.
    ASSERT_TRUE(QDir(raiz.path()).rmdir(u"Remessa"_s));
    janela.deletarPasta();
    EXPECT_EQ(respostas.textos().last(), kPastaInvalida);
}

TEST(TfrmCopiaArquivo, OrigemInexistente)
{
    QTemporaryDir pasta;
    TfrmCopiaArquivo janela;
    EXPECT_EQ(janela.windowTitle(), u"Copiar Arquivo para Diretório de Exportação"_s);
    // The origin file does not exist, and the destination sits in a folder "saida" that does not
    // exist yet either.
    janela.origem()->setText(pasta.filePath(u"FP.CPF"_s));
    janela.destino()->setText(pasta.filePath(u"saida/FP.CPF"_s));

    RespondeCaixas respostas;
    EXPECT_FALSE(janela.copiar());
    EXPECT_EQ(respostas.textos(), QStringList{u"Arquivo de Origem Não Encontrado!"_s});
    // When the origin is missing, no folder is created for the destination.
    EXPECT_FALSE(QFileInfo::exists(pasta.filePath(u"saida"_s)));
}

TEST(TfrmCopiaArquivo, CopiaSobreODestinoCriandoSuaPasta)
{
    QTemporaryDir pasta;
    Grava(pasta.filePath(u"FP.CPF"_s), "folha nova");
    TfrmCopiaArquivo janela;
    janela.origem()->setText(pasta.filePath(u"FP.CPF"_s));
    janela.destino()->setText(pasta.filePath(u"exporta/FP.CPF"_s));

    RespondeCaixas respostas;
    // The first copy creates "exporta" and writes the file into it. The second copy overwrites
    // that file, and each copy reports success in its own box.
    EXPECT_TRUE(janela.copiar());
    EXPECT_EQ(Le(pasta.filePath(u"exporta/FP.CPF"_s)), "folha nova");

    Grava(pasta.filePath(u"FP.CPF"_s), "folha corrigida");
    EXPECT_TRUE(janela.copiar());
    EXPECT_EQ(Le(pasta.filePath(u"exporta/FP.CPF"_s)), "folha corrigida");
    EXPECT_EQ(respostas.textos(),
              (QStringList{u"Arquivo Copiado Com Sucesso!"_s, u"Arquivo Copiado Com Sucesso!"_s}));
}

TEST(TfrmCopiaArquivo, FalhaNaCopiaEDitaComODestino)
{
    QTemporaryDir pasta;
    Grava(pasta.filePath(u"FP.CPF"_s), "folha");
    ASSERT_TRUE(QDir(pasta.path()).mkdir(u"ocupado"_s));
    const QString destinos[] = {
        pasta.filePath(u"dois/niveis/FP.CPF"_s), // only one missing level is created
        pasta.filePath(u"ocupado"_s),            // a folder stands where the file would go
    };
    // A fresh dialog and recorder per destination, so each case counts exactly its own single box.
    for (const QString &destino : destinos) {
        TfrmCopiaArquivo janela;
        janela.origem()->setText(pasta.filePath(u"FP.CPF"_s));
        janela.destino()->setText(destino);
        RespondeCaixas respostas;
        // Every failure returns false and shows one box titled "Erro" that contains the
        // destination in native separators and never the success text.
        EXPECT_FALSE(janela.copiar()) << destino.toStdString();
        ASSERT_EQ(respostas.vistas.size(), 1);
        EXPECT_EQ(respostas.vistas[0].titulo, u"Erro"_s);
        EXPECT_TRUE(respostas.vistas[0].texto.contains(QDir::toNativeSeparators(destino)))
            << respostas.vistas[0].texto.toStdString();
        EXPECT_FALSE(respostas.vistas[0].texto.contains(u"Sucesso"_s));
    }
}

TEST(TfrmCaminhoNotas, LeEGravaOCaminhoDoEditor)
{
    QTemporaryDir pasta;
    const QString parametros = pasta.filePath(u"TCMCEPARAM.ini"_s);
    // The file has an extra key and CR LF line ends. This checks that saving rewrites only
    // BLOCO_NOTAS and keeps the rest of the section.
    Grava(parametros, "[TCMCE]\r\nBLOCO_NOTAS=C:\\windows\\notepad.exe\r\nOUTRA=1\r\n");

    TfrmCaminhoNotas janela(parametros);
    EXPECT_EQ(janela.windowTitle(),
              u"Selecione o Aplicativo de Edição de Texto para Visualizar os Arquivos"_s);
    EXPECT_EQ(janela.campo()->text(), u"C:\\windows\\notepad.exe"_s);

    janela.campo()->setText(u"/usr/bin/gedit"_s);
    RespondeCaixas respostas;
    // salvar returns true and shows the success box. The stored path and the untouched OUTRA=1 are
    // then read back through ArquivoIni.
    EXPECT_TRUE(janela.salvar());
    EXPECT_EQ(respostas.textos(), QStringList{u"Parâmetro Salvo Com Sucesso!"_s});
    const tcmce::ArquivoIni ini(parametros);
    EXPECT_EQ(ini.leTexto(u"TCMCE"_s, u"BLOCO_NOTAS"_s), u"/usr/bin/gedit"_s);
    EXPECT_EQ(ini.leTexto(u"TCMCE"_s, u"OUTRA"_s), u"1"_s);
}

TEST(TfrmCaminhoNotas, FalhaAoGravarNaoDizQueSalvou)
{
    QTemporaryDir pasta;
    // The INI path points into folders that do not exist. The field starts empty, and saving
    // returns false with an "Erro" box instead of the success message.
    TfrmCaminhoNotas janela(pasta.filePath(u"nao/existe/TCMCEPARAM.ini"_s));
    EXPECT_TRUE(janela.campo()->text().isEmpty());
    janela.campo()->setText(u"/usr/bin/gedit"_s);
    RespondeCaixas respostas;
    EXPECT_FALSE(janela.salvar());
    ASSERT_EQ(respostas.vistas.size(), 1);
    EXPECT_EQ(respostas.vistas[0].titulo, u"Erro"_s);
}

TEST(Tfrmaguarde, MedidorSoApareceQuandoOMaximoNaoEUm)
{
    // A maximum of 1 hides the gauge, while 100 and 40 show it. Every case also expects a
    // frameless window titled "Aguarde..." with opacity near 220/255, about 0.863.
    for (const int maximo : {100, 1, 40}) {
        Tfrmaguarde janela;
        janela.gauge()->setMaximum(maximo);
        janela.show();
        EXPECT_EQ(janela.gauge()->isVisible(), maximo != 1) << maximo;
        EXPECT_EQ(janela.windowTitle(), u"Aguarde..."_s);
        EXPECT_TRUE(janela.windowFlags().testFlag(Qt::FramelessWindowHint));
        EXPECT_NEAR(janela.windowOpacity(), 220.0 / 255.0, 0.01);
    }
}

} // namespace
