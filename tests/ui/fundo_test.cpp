/*
 * Tests MostraComFundo and CamadasDeFundoOcupadas. MostraComFundo runs a dialog modally above a
 * frameless grey shade that covers the available desktop, then returns the dialog's result.
 * CamadasDeFundoOcupadas counts the shades in use. DialogoDeTeste runs its test action from the
 * event loop once it is on screen, since the modal call blocks the test. Nesting stops at five
 * levels: the sixth returns 0 without ever showing its dialog.
 */
#include "caixas.h"
#include "ui/fundo.h"

#include <QDialog>
#include <QScreen>
#include <QShowEvent>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

using tcmce::CamadasDeFundoOcupadas;
using tcmce::MostraComFundo;

namespace {

// A dialog that acts once it is on screen.
class DialogoDeTeste : public QDialog {
public:
    std::function<void(DialogoDeTeste &)> aoMostrar;

protected:
    // The zero-delay timer runs the action inside the modal loop after showing has finished, not
    // during the show event itself.
    void showEvent(QShowEvent *evento) override
    {
        QDialog::showEvent(evento);
        if (aoMostrar)
            QTimer::singleShot(0, this, [this] { aoMostrar(*this); });
    }
};

// The shade is found as the visible frameless top-level window that is not one of the test
// dialogs.
QWidget *CamadaVisivel()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowFlags().testFlag(Qt::FramelessWindowHint) &&
            !dynamic_cast<DialogoDeTeste *>(w))
            return w;
    return nullptr;
}

TEST(MostraComFundo, CamadaCobreAAreaDeTrabalhoEDevolveOResultado)
{
    DialogoDeTeste alvo;
    QRect cobertura;
    QColor cor;
    double opacidade = 0;
    alvo.aoMostrar = [&](DialogoDeTeste &eu) {
        if (QWidget *camada = CamadaVisivel()) {
            cobertura = camada->geometry();
            cor = camada->palette().color(QPalette::Window);
            opacidade = camada->windowOpacity();
        }
        // done(3) ends the modal loop, and 3 must then come back as MostraComFundo's return value.
        eu.done(3);
    };
    EXPECT_EQ(MostraComFundo(alvo), 3);
    EXPECT_EQ(cobertura, QGuiApplication::primaryScreen()->availableGeometry());
    EXPECT_EQ(cor, QColor(83, 83, 83));
    EXPECT_NEAR(opacidade, 200.0 / 255.0, 0.01);
    // Once the call returns, no shade is counted and none is visible.
    EXPECT_EQ(CamadasDeFundoOcupadas(), 0);
    EXPECT_EQ(CamadaVisivel(), nullptr);
}

TEST(MostraComFundo, CincoNiveisAninhadosEOSextoNaoMostraNada)
{
    std::vector<int> camadasVistas;
    std::vector<int> resultadosDosFilhos;
    bool sextoMostrado = false;
    int resultadoDoSexto = -1;

    // Each level, once shown, records the shade count and opens the next level from inside its own
    // modal loop. Results therefore come back innermost first: 50, 40, 30, 20, and level 1 returns
    // 10 to the test.
    std::function<int(int)> abreNivel = [&](int nivel) {
        DialogoDeTeste dialogo;
        dialogo.aoMostrar = [&, nivel](DialogoDeTeste &eu) {
            camadasVistas.push_back(CamadasDeFundoOcupadas());
            if (nivel < 5) {
                resultadosDosFilhos.push_back(abreNivel(nivel + 1));
            } else {
                DialogoDeTeste sexto;
                sexto.aoMostrar = [&](DialogoDeTeste &s) {
                    sextoMostrado = true;
                    s.done(99);
                };
                // The sixth call returns 0 at once, so its aoMostrar never runs and sextoMostrado
                // stays false.
                resultadoDoSexto = MostraComFundo(sexto);
            }
            eu.done(nivel * 10);
        };
        return MostraComFundo(dialogo);
    };

    EXPECT_EQ(abreNivel(1), 10);
    EXPECT_EQ(camadasVistas, (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(resultadosDosFilhos, (std::vector<int>{50, 40, 30, 20}));
    EXPECT_EQ(resultadoDoSexto, 0);
    EXPECT_FALSE(sextoMostrado);
    EXPECT_EQ(CamadasDeFundoOcupadas(), 0);
}

} // namespace
