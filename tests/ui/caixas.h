#pragma once
// Helpers for modal windows in widget tests: a modal dialog runs its own event loop, so
// the test acts on it from a timer.

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <QTimer>
#include <QVector>
#include <functional>

namespace tcmce::teste {

struct CaixaVista {
    QString titulo;
    QString texto;
    QMessageBox::Icon icone = QMessageBox::NoIcon;
    QStringList botoes;  // texts of the buttons, in the box's order
    QString botaoPadrao; // text of the default button
};

// While alive, answers every message box that opens: records it and presses `resposta`
// (the box's escape or first button when that button is not there).
class RespondeCaixas {
public:
    explicit RespondeCaixas(QMessageBox::StandardButton resposta = QMessageBox::Ok) : m_resposta(resposta)
    {
        QObject::connect(&m_relogio, &QTimer::timeout, [this] { responde(); });
        m_relogio.start(5);
    }

    QVector<CaixaVista> vistas;

    QStringList textos() const
    {
        QStringList lista;
        for (const CaixaVista &c : vistas)
            lista << c.texto;
        return lista;
    }

private:
    void responde()
    {
        auto *caixa = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!caixa || !caixa->isVisible() || caixa->property("respondida").toBool())
            return;
        caixa->setProperty("respondida", true);
        CaixaVista vista{caixa->windowTitle(), caixa->text(), caixa->icon(), {}, {}};
        for (QAbstractButton *b : caixa->buttons())
            vista.botoes << b->text();
        if (caixa->defaultButton())
            vista.botaoPadrao = caixa->defaultButton()->text();
        vistas.push_back(vista);
        QAbstractButton *botao = caixa->button(m_resposta);
        if (!botao)
            botao = caixa->escapeButton() ? caixa->escapeButton() : caixa->buttons().value(0);
        botao->click();
    }

    QMessageBox::StandardButton m_resposta;
    QTimer m_relogio;
};

// Calls `tentativa` from the event loop until it returns true (e.g. once a modal window
// is up, to check and close it).
class QuandoPronto {
public:
    explicit QuandoPronto(std::function<bool()> tentativa) : m_tentativa(std::move(tentativa))
    {
        QObject::connect(&m_relogio, &QTimer::timeout, [this] {
            if (m_tentativa())
                m_relogio.stop();
        });
        m_relogio.start(5);
    }
    bool concluido() const { return !m_relogio.isActive(); }

private:
    std::function<bool()> m_tentativa;
    QTimer m_relogio;
};

// The modal window on top when it is a T, else nullptr.
template <class T> T *ModalAtual()
{
    auto *janela = qobject_cast<T *>(QApplication::activeModalWidget());
    return janela && janela->isVisible() ? janela : nullptr;
}

} // namespace tcmce::teste
