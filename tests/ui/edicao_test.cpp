/*
 * A table-driven check of HabilitaEdicao and DesabilitaEdicao. These walk a window's controls and
 * set each one's enabled state, and for many its base colour, by control type and by the tag
 * property (0, 55, 66 or 99). Each Caso builds a fresh widget, tags it, and states the expected
 * result in edit mode and in navigation mode. The second test checks that a combo box's inner line
 * edit is not handled as a control of its own.
 */
#include "ui/edicao.h"
#include "ui/grade.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>
#include <functional>
#include <gtest/gtest.h>
#include <optional>

using tcmce::DesabilitaEdicao;
using tcmce::HabilitaEdicao;

namespace {

// Expected QPalette::Base colours. Beige marks a locked field and white an open one; tag-99 grids
// keep their own colour in both modes.
const QColor kBege(236, 233, 216);
const QColor kGrade99(239, 239, 230);
const QColor kBranco(255, 255, 255);

// The expected result for one control in one mode.
struct Estado {
    bool habilitado;
    std::optional<QColor> cor; // unset: the colour is not part of the rule
};

struct Caso {
    const char *nome;
    std::function<QWidget *()> cria;
    int tag;
    Estado emEdicao;
    Estado emNavegacao;
};

// A group box holding two radio buttons. The table expects it to follow radio-group rules, unlike
// the plain panel group box that holds the fields.
QWidget *Grupo()
{
    auto *grupo = new QGroupBox;
    auto *layout = new QVBoxLayout(grupo);
    layout->addWidget(new QRadioButton(QStringLiteral("Sim")));
    layout->addWidget(new QRadioButton(QStringLiteral("Não")));
    return grupo;
}

QWidget *ComboEditavel()
{
    auto *combo = new QComboBox;
    combo->setEditable(true);
    return combo;
}

// With tag 66, a masked edit is open in edit mode, while a plain edit with the same tag stays
// locked in both modes, so the mask changes which rule applies.
QWidget *EditComMascara()
{
    auto *edit = new QLineEdit;
    edit->setInputMask(QStringLiteral("99.999.999/9999-99"));
    return edit;
}

// The table stores factories rather than widgets, so each test run builds and parents its own
// instances.
template <class T> std::function<QWidget *()> Novo()
{
    return [] { return new T; };
}

// Reading one row: "edit 55" is locked and beige while editing and open and white while
// navigating, the reverse of tag 0. Simple combo boxes keep their colour unchecked in edit mode.
const Caso kCasos[] = {
    {"edit", Novo<QLineEdit>(), 0, {true, kBranco}, {false, kBege}},
    {"edit 55", Novo<QLineEdit>(), 55, {false, kBege}, {true, kBranco}},
    {"edit 66", Novo<QLineEdit>(), 66, {false, kBege}, {false, kBege}},
    {"combo editavel 66", ComboEditavel, 66, {false, kBege}, {false, kBege}},
    {"mascara 66", EditComMascara, 66, {true, kBranco}, {false, kBege}},
    {"mascara 55", EditComMascara, 55, {false, kBege}, {true, kBranco}},
    {"memo", Novo<QPlainTextEdit>(), 0, {true, kBranco}, {false, kBege}},
    {"memo 55", Novo<QPlainTextEdit>(), 55, {false, kBege}, {false, kBege}},
    {"data 55", Novo<QDateEdit>(), 55, {true, kBranco}, {false, kBege}},
    {"numero", Novo<QDoubleSpinBox>(), 0, {true, kBranco}, {false, kBege}},
    {"combo simples 55", Novo<QComboBox>(), 55, {true, {}}, {true, kBranco}},
    {"combo simples 66", Novo<QComboBox>(), 66, {true, {}}, {false, kBege}},
    {"caixa", Novo<QCheckBox>(), 55, {true, {}}, {false, {}}},
    {"grupo de radios", Grupo, 0, {true, {}}, {false, {}}},
    {"grupo de radios 55", Grupo, 55, {false, {}}, {true, {}}},
    {"grade", Novo<QTableView>(), 0, {false, kBege}, {true, kBranco}},
    {"grade 99", Novo<QTableView>(), 99, {false, kGrade99}, {true, kGrade99}},
    {"grade da lista", Novo<tcmce::TVESKDBGrid>(), 99, {false, {}}, {true, {}}},
    {"botao rapido", Novo<QToolButton>(), 0, {false, {}}, {true, {}}},
    {"botao rapido 99", Novo<QToolButton>(), 99, {true, {}}, {true, {}}},
    {"botao", Novo<QPushButton>(), 0, {false, {}}, {true, {}}},
    {"botao 55", Novo<QPushButton>(), 55, {true, {}}, {false, {}}},
    {"botao 66", Novo<QPushButton>(), 66, {false, {}}, {false, {}}},
};

// Reads the colour from QPalette::Base, the background of text entry areas. Failures name the case
// and the mode.
void Confere(const Caso &caso, QWidget *controle, const Estado &esperado, const char *estado)
{
    EXPECT_EQ(controle->isEnabled(), esperado.habilitado) << caso.nome << " " << estado;
    if (esperado.cor) {
        EXPECT_EQ(controle->palette().color(QPalette::Base), *esperado.cor) << caso.nome << " " << estado;
    }
}

TEST(EstadosDeEdicao, CadaTipoDeControleSegueSuaRegraESuaTag)
{
    // Every control inside a group box, as registry windows lay them out.
    QDialog janela;
    // The controls sit inside a group box under the dialog, so both functions, called on the
    // dialog, must reach them through nested children.
    auto *painel = new QGroupBox(&janela);
    auto *layout = new QVBoxLayout(painel);
    QVector<QWidget *> controles;
    for (const Caso &caso : kCasos) {
        QWidget *controle = caso.cria();
        controle->setProperty(tcmce::kPropriedadeTag, caso.tag);
        layout->addWidget(controle);
        controles << controle;
    }

    // Edit mode is applied first and navigation mode second, over the same widgets. Each
    // navigation result is therefore seen after a switch away from edit mode.
    HabilitaEdicao(&janela);
    for (int i = 0; i < controles.size(); ++i)
        Confere(kCasos[i], controles[i], kCasos[i].emEdicao, "em edicao");

    DesabilitaEdicao(&janela);
    for (int i = 0; i < controles.size(); ++i)
        Confere(kCasos[i], controles[i], kCasos[i].emNavegacao, "em navegacao");
    // The group box that holds the fields is a container, not a radio group.
    EXPECT_TRUE(painel->isEnabled());
}

TEST(EstadosDeEdicao, PartesInternasDeUmControleNaoSaoTratadasAParte)
{
    QDialog janela;
    auto *layout = new QVBoxLayout(&janela);
    auto *combo = new QComboBox;
    combo->setEditable(true);
    // Tag 55 on an editable combo. In navigation mode the whole combo stays enabled, and its own
    // QLineEdit child must not be locked as if it were a plain tag-0 edit.
    combo->setProperty(tcmce::kPropriedadeTag, 55);
    layout->addWidget(combo);

    DesabilitaEdicao(&janela);
    // The combo box is enabled as a whole; its own line edit was not locked on its own.
    EXPECT_TRUE(combo->isEnabled());
    EXPECT_TRUE(combo->lineEdit()->isEnabled());
}

} // namespace
