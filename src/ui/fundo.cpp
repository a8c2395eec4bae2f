#include "ui/fundo.h"

#include <QApplication>
#include <QDialog>
#include <QScopeGuard>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <array>
#include <exception>

namespace tcmce {

namespace {

constexpr int kNiveis = 5;
constexpr int kEsperaMs = 100;
constexpr double kOpacidade = 200.0 / 255.0;
const QColor kCorFundo(83, 83, 83);

// The dimmed layer: covers the work area, then shows its target modally on the first tick
// of its timer and closes together with it, carrying the target's result and tag.
class CamadaDeFundo : public QDialog {
public:
    explicit CamadaDeFundo(QDialog &alvo) : QDialog(alvo.parentWidget()), m_alvo(alvo)
    {
        setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
        setAutoFillBackground(true);
        QPalette paleta = palette();
        paleta.setColor(QPalette::Window, kCorFundo);
        setPalette(paleta);
        setWindowOpacity(kOpacidade);
        cobreAreaDeTrabalho();

        m_relogio.setSingleShot(true);
        m_relogio.setInterval(kEsperaMs);
        connect(&m_relogio, &QTimer::timeout, this, [this] { mostraAlvo(); });
    }

    // Set when showing the target threw; MostraComFundo passes it on once the layer is gone.
    std::exception_ptr falha;

    // The layer never closes on its own (Esc, a stray close): only with its target.
    void reject() override {}

protected:
    void showEvent(QShowEvent *evento) override
    {
        QDialog::showEvent(evento);
        m_relogio.start();
    }

private:
    void cobreAreaDeTrabalho()
    {
        const QWidget *referencia = parentWidget() ? parentWidget()->window() : nullptr;
        QScreen *tela = referencia ? referencia->screen() : QGuiApplication::primaryScreen();
        if (tela)
            setGeometry(tela->availableGeometry().isValid() ? tela->availableGeometry() : tela->geometry());
    }

    void mostraAlvo()
    {
        int resultado = 0;
        try {
            // Stacked on the layer, not beside it under the same owner.
            m_alvo.winId();
            if (QWindow *janela = m_alvo.windowHandle())
                janela->setTransientParent(windowHandle());
            resultado = m_alvo.exec();
            setProperty("tag", m_alvo.property("tag"));
        } catch (...) {
            // Last resort: windows handle their own errors, as Qt cannot carry an exception
            // through an event loop safely. The layer still closes and frees its level.
            falha = std::current_exception();
        }
        QDialog::done(resultado);
    }

    QDialog &m_alvo;
    QTimer m_relogio;
};

std::array<CamadaDeFundo *, kNiveis> g_camadas{};

} // namespace

int MostraComFundo(QDialog &janela)
{
    const auto livre = std::find(g_camadas.begin(), g_camadas.end(), nullptr);
    if (livre == g_camadas.end())
        return 0;
    CamadaDeFundo camada(janela);
    *livre = &camada;
    const auto liberaNivel = qScopeGuard([livre] { *livre = nullptr; });
    const int resultado = camada.exec();
    if (camada.falha)
        std::rethrow_exception(camada.falha);
    return resultado;
}

int CamadasDeFundoOcupadas()
{
    return int(std::count_if(g_camadas.begin(), g_camadas.end(),
                             [](const CamadaDeFundo *c) { return c != nullptr; }));
}

} // namespace tcmce
