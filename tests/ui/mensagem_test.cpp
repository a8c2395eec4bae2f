/*
 * Tests the message helpers through RespondeCaixas. It records each box shown in vistas, with its
 * title, text, icon, button captions and default button. The tests build it before the call,
 * sometimes with the button to answer, and then check what was recorded.
 */
#include "caixas.h"
#include "support/impressao.h"
#include "ui/mensagem.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using tcmce::Mensagem;
using tcmce::TipoMensagem;
using tcmce::teste::RespondeCaixas;

namespace {

TEST(Mensagem, SemTituloUsaOTituloEOIconeDoTipo)
{
    struct Caso {
        TipoMensagem tipo;
        QString titulo;
        QMessageBox::Icon icone;
    };
    const Caso casos[] = {
        {TipoMensagem::Aviso, u"Atenção"_s, QMessageBox::Warning},
        {TipoMensagem::Erro, u"Erro"_s, QMessageBox::Critical},
        {TipoMensagem::Informacao, u"Informação"_s, QMessageBox::Information},
        {TipoMensagem::Confirmacao, u"Confirmação"_s, QMessageBox::Question},
        {TipoMensagem::Outro, u"TCM-CE [2012]"_s, QMessageBox::NoIcon},
    };
    // Each case gets a fresh recorder, so vistas holds only that case's box.
    for (const Caso &caso : casos) {
        RespondeCaixas respostas;
        Mensagem(u"texto"_s, caso.tipo);
        ASSERT_EQ(respostas.vistas.size(), 1);
        EXPECT_EQ(respostas.vistas[0].titulo, caso.titulo);
        EXPECT_EQ(respostas.vistas[0].icone, caso.icone) << caso.titulo.toStdString();
    }
}

TEST(Mensagem, TituloLegendasEBotaoPadraoDados)
{
    RespondeCaixas respostas(QMessageBox::No);
    // The title is given, and the captions go to Yes and No in that order. The recorder answers
    // No, and Mensagem returns that choice.
    const auto escolhido = Mensagem(u"Deseja excluir?\rO registro será perdido."_s, TipoMensagem::Confirmacao,
                                    QMessageBox::Yes | QMessageBox::No, u"Exclusão"_s,
                                    {u"Excluir o registro agora"_s, u"Manter"_s}, 0, QMessageBox::No);
    EXPECT_EQ(escolhido, QMessageBox::No);
    ASSERT_EQ(respostas.vistas.size(), 1);
    const auto &caixa = respostas.vistas[0];
    EXPECT_EQ(caixa.titulo, u"Exclusão"_s);
    // A lone carriage return breaks the line, as the texts of the system expect.
    EXPECT_EQ(caixa.texto, u"Deseja excluir?\nO registro será perdido."_s);
    // Captions go to the first buttons in order, cut to 20 characters.
    EXPECT_TRUE(caixa.botoes.contains(u"Excluir o registro a"_s));
    EXPECT_TRUE(caixa.botoes.contains(u"Manter"_s));
    // No, the second button, is the default, so it carries the second caption.
    EXPECT_EQ(caixa.botaoPadrao, u"Manter"_s);
}

TEST(Mensagem, CaixaDoMotorMostraTituloETexto)
{
    RespondeCaixas respostas;
    // MostraCaixa takes type, title and text together, and Aviso maps to the same Warning icon as
    // it does in Mensagem.
    tcmce::MostraCaixa({TipoMensagem::Aviso, u"Geração"_s, u"Sem arquivos"_s});
    ASSERT_EQ(respostas.vistas.size(), 1);
    EXPECT_EQ(respostas.vistas[0].titulo, u"Geração"_s);
    EXPECT_EQ(respostas.vistas[0].texto, u"Sem arquivos"_s);
    EXPECT_EQ(respostas.vistas[0].icone, QMessageBox::Warning);
}

} // namespace
