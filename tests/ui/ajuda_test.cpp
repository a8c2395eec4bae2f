/*
 * Tests the help lookup. PaginaDeAjuda turns a topic path into a readable UTF-8 HTML page, or into
 * an empty string when the topic has no page. AbreAjuda then shows one warning that names the
 * missing file.
 */
#include "caixas.h"
#include "support/impressao.h"
#include "ui/ajuda.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using tcmce::PaginaDeAjuda;

namespace {

TEST(Ajuda, TopicosDoProgramaTemPagina)
{
    // Each topic must lead to a file that opens and declares UTF-8. The topic is streamed into
    // every failure, so a bad entry is named in the output.
    for (const QString &topico : {u"::/TCM_CE_SIM_PG1.htm"_s, u"::/IDH_Topic2170.htm"_s}) {
        const QString pagina = PaginaDeAjuda(topico);
        ASSERT_FALSE(pagina.isEmpty()) << topico.toStdString();
        QFile arquivo(pagina);
        ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(arquivo.readAll());
        EXPECT_TRUE(html.contains(u"<meta charset=\"utf-8\">"_s)) << topico.toStdString();
        EXPECT_TRUE(html.contains(u"TCM-CE"_s)) << topico.toStdString();
    }
}

TEST(Ajuda, TopicoSemPaginaAvisaQualFalta)
{
    EXPECT_TRUE(PaginaDeAjuda(u"::/Inexistente.htm"_s).isEmpty());

    // The recorder must exist before AbreAjuda, since its timer is what closes the modal warning
    // and lets the call return.
    tcmce::teste::RespondeCaixas respostas;
    tcmce::AbreAjuda(u"::/Inexistente.htm"_s);
    ASSERT_EQ(respostas.vistas.size(), 1);
    EXPECT_EQ(respostas.vistas[0].titulo, u"Arquivo de Ajuda"_s);
    EXPECT_EQ(respostas.vistas[0].icone, QMessageBox::Warning);
    EXPECT_EQ(respostas.vistas[0].texto,
              u"O Arquivo de Ajuda do VESK 8.0 (Inexistente.htm), \nNão foi Encontrado, Faça uma "
              u"Atualização do Item \"Arquivo de Ajuda do VESK 8.0\"."_s);
}

} // namespace
