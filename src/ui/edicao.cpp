/*
 * Switches every control of a window between an editing state and a browsing state by walking its
 * child widgets. Percorre recurses into plain containers, and Classifica sorts each other widget
 * into a Tipo. A rule, EmEdicao or EmNavegacao, then maps the Tipo and the widget's tag property
 * to an Estado, which AplicaEstado applies as the enabled flag and the Base palette colour. A part
 * an Estado leaves unset is not touched, so such controls keep whatever state they had.
 */
#include "ui/edicao.h"

#include "ui/grade.h"

#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTableView>
#include <QTextEdit>
#include <QToolButton>
#include <optional>

namespace tcmce {

namespace {

const QColor kBege(236, 233, 216);            // locked fields
const QColor kCorGradePropria(239, 239, 230); // grids tagged 99
const QColor kBranco(255, 255, 255);

// Kinds of control the two states know. Conteiner: walked into; Opaco: left alone with its
// inner parts (the line edit of a spin box, the buttons of a tab bar...).
enum class Tipo {
    Conteiner,
    Opaco,
    Edit,
    EditMascara,
    ComboDados,
    Memo,
    DataNumero,
    ComboSimples,
    Caixa,
    GrupoRadio,
    Grade,
    GradeVesk,
    BotaoRapido,
    BotaoBitmap
};

struct Estado {
    std::optional<bool> habilitado; // unset: unchanged
    // When set, only the palette's Base role changes; when unset, the palette is left alone.
    std::optional<QColor> cor;
};

// kTravado disables the control on the beige background; kLivre enables it on white.
const Estado kTravado{false, kBege};
const Estado kLivre{true, kBranco};

bool EGrupoRadio(const QGroupBox *grupo)
{
    // Only direct radio children count. A group box whose radios sit inside a nested widget stays
    // a Conteiner, and the walk goes into it.
    return !grupo->findChildren<QRadioButton *>(Qt::FindDirectChildrenOnly).isEmpty();
}

Tipo Classifica(QWidget *w)
{
    // TVESKDBGrid is tested before QTableView, so a widget that is both counts as GradeVesk. The
    // table, checkbox and button tests come before the final Opaco test, which would otherwise
    // also catch item views and abstract buttons.
    if (qobject_cast<TVESKDBGrid *>(w))
        return Tipo::GradeVesk;
    if (qobject_cast<QTableView *>(w))
        return Tipo::Grade;
    if (auto *edit = qobject_cast<QLineEdit *>(w))
        return edit->inputMask().isEmpty() ? Tipo::Edit : Tipo::EditMascara;
    if (auto *combo = qobject_cast<QComboBox *>(w))
        return combo->isEditable() ? Tipo::ComboDados : Tipo::ComboSimples;
    if (qobject_cast<QPlainTextEdit *>(w) || qobject_cast<QTextEdit *>(w))
        return Tipo::Memo;
    // This covers spin boxes and date/time edits, which all derive from QAbstractSpinBox.
    if (qobject_cast<QAbstractSpinBox *>(w))
        return Tipo::DataNumero;
    if (qobject_cast<QCheckBox *>(w))
        return Tipo::Caixa;
    if (auto *grupo = qobject_cast<QGroupBox *>(w); grupo && EGrupoRadio(grupo))
        return Tipo::GrupoRadio;
    if (qobject_cast<QToolButton *>(w))
        return Tipo::BotaoRapido;
    if (qobject_cast<QPushButton *>(w))
        return Tipo::BotaoBitmap;
    if (qobject_cast<QAbstractItemView *>(w) || qobject_cast<QTabBar *>(w) ||
        qobject_cast<QAbstractSlider *>(w) || qobject_cast<QCalendarWidget *>(w) ||
        qobject_cast<QAbstractButton *>(w))
        return Tipo::Opaco;
    // Anything unrecognised, such as a plain QWidget, a QFrame or a group box without direct
    // radios, is walked into.
    return Tipo::Conteiner;
}

Estado EmEdicao(Tipo tipo, int tag)
{
    // Example: a line edit without a mask tagged kTagTravado is locked while editing. A masked one
    // with the same tag is free, because only kTagInverso locks masked edits.
    const bool inverso = tag == kTagInverso;
    switch (tipo) {
    case Tipo::Edit:
    case Tipo::ComboDados:
    case Tipo::Memo:
        return inverso || tag == kTagTravado ? kTravado : kLivre;
    case Tipo::EditMascara:
        return inverso ? kTravado : kLivre;
    case Tipo::DataNumero:
        return kLivre;
    case Tipo::Caixa:
        // Checkboxes are enabled but keep their colour. ComboSimples is not listed here, so the
        // default leaves it untouched while editing.
        return {true, {}};
    case Tipo::GrupoRadio:
        return {!inverso, {}};
    case Tipo::Grade:
        // Plain grids are disabled while editing. They take their own colour when tagged
        // kTagCorPropria, and beige otherwise.
        return {false, tag == kTagCorPropria ? kCorGradePropria : kBege};
    case Tipo::GradeVesk:
        return {false, {}};
    case Tipo::BotaoRapido:
        // While editing, a tool button is enabled only when tagged kTagCorPropria, and a push
        // button only when tagged kTagInverso.
        return {tag == kTagCorPropria, {}};
    case Tipo::BotaoBitmap:
        return {inverso, {}};
    default:
        return {};
    }
}

Estado EmNavegacao(Tipo tipo, int tag)
{
    const bool inverso = tag == kTagInverso;
    switch (tipo) {
    case Tipo::Edit:
    case Tipo::ComboDados:
    case Tipo::EditMascara:
    case Tipo::ComboSimples:
        // Browsing locks the edit-like controls, ComboSimples included, unless kTagInverso frees
        // them.
        return inverso ? kLivre : kTravado;
    case Tipo::Memo:
    case Tipo::DataNumero:
        return kTravado;
    case Tipo::Caixa:
        return {false, {}};
    case Tipo::GrupoRadio:
        return {inverso, {}};
    case Tipo::Grade:
        return {true, tag == kTagCorPropria ? kCorGradePropria : kBranco};
    case Tipo::GradeVesk:
    case Tipo::BotaoRapido:
        return {true, {}};
    case Tipo::BotaoBitmap:
        // Example: a push button tagged kTagTravado stays disabled in both states, since editing
        // needs kTagInverso and browsing excludes kTagTravado.
        return {!inverso && tag != kTagTravado, {}};
    default:
        return {};
    }
}

void AplicaEstado(QWidget *controle, const Estado &estado)
{
    if (estado.habilitado)
        controle->setEnabled(*estado.habilitado);
    if (estado.cor) {
        QPalette paleta = controle->palette();
        paleta.setColor(QPalette::Base, *estado.cor);
        controle->setPalette(paleta);
    }
}

void Percorre(QWidget *pai, Estado (*regra)(Tipo, int))
{
    // Each level goes over direct children only. Child widgets that are windows, such as dialogs
    // parented here, are skipped, so their controls are not switched.
    for (QObject *filho : pai->children()) {
        auto *controle = qobject_cast<QWidget *>(filho);
        if (!controle || controle->isWindow())
            continue;
        const Tipo tipo = Classifica(controle);
        if (tipo == Tipo::Conteiner)
            Percorre(controle, regra);
        else if (tipo != Tipo::Opaco)
            AplicaEstado(controle, regra(tipo, controle->property(kPropriedadeTag).toInt()));
    }
}

} // namespace

void HabilitaEdicao(QWidget *janela)
{
    // Only widgets that exist now are switched; widgets added later keep their state until the
    // next call.
    Percorre(janela, EmEdicao);
}

void DesabilitaEdicao(QWidget *janela)
{
    Percorre(janela, EmNavegacao);
}

} // namespace tcmce
