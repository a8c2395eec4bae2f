#pragma once
// The main window: menus, the teal side bar, the status bar and the area where the
// generation window opens. Registry and tool windows open from here over a dimmed layer.

#include <QIcon>
#include <QMainWindow>
#include <QStringList>

class QLabel;
class QMdiArea;
class QPushButton;
class QVBoxLayout;

namespace tcmce {

class Tdm;

// One collapsible group of the side bar: a title that opens and closes it, and its buttons.
class GrupoBarraLateral : public QWidget {
    Q_OBJECT
public:
    GrupoBarraLateral(const QString &titulo, QWidget *pai = nullptr);
    QString titulo() const { return m_titulo; }
    QPushButton *adicionaBotao(const QString &texto);
    QList<QPushButton *> botoes() const;
    bool expandido() const;
    void setExpandido(bool expandido);

private:
    QString m_titulo;
    QPushButton *m_cabecalho = nullptr;
    QWidget *m_conteudo = nullptr;
    QVBoxLayout *m_layoutBotoes = nullptr;
};

class TFrmPrincipalTCMCE : public QMainWindow {
    Q_OBJECT
public:
    enum class Janela; // the windows the menus and the side bar open

    // usuario: shown in the status bar as the accounting product passes it.
    TFrmPrincipalTCMCE(Tdm &dm, const QString &usuario, QWidget *pai = nullptr);

    // What happens each time the window is shown: the year and the entity in the status
    // bar, the one-time court-code migration, the side-bar groups collapsed. Returns false
    // after telling the person when the database cannot be opened: the program must end.
    bool PreparaAoMostrar();

    QString Exercicio() const { return m_exercicio; } // CADCLI.mexer, read on show
    QString textoPainel(int painel) const;
    QMdiArea *areaDeTrabalho() const { return m_area; }
    QList<GrupoBarraLateral *> gruposLaterais() const;

    // The side-bar button of "Gerar Arquivo SIM": a fresh generation window replaces the
    // visible one.
    void AbreGeracao();
    // "Sair": closes the visible child window, or ends the program when there is none.
    void Sair();
    void AbreCaminhoNotas();
    void AbreCadDuplicados(); // the external supplier de-duplication tool

Q_SIGNALS:
    // The database could not be opened on show (the person was told): end the program.
    void finalizaPrograma();

protected:
    void showEvent(QShowEvent *evento) override;

private:
    void montaMenus();
    QWidget *montaBarraLateral();
    void montaBarraDeStatus(const QString &usuario);
    void abre(Janela janela);
    void mostraPainelCliente();
    void migraCodigos();

    Tdm &m_dm;
    QMdiArea *m_area = nullptr;
    QList<QLabel *> m_paineis;
    QList<GrupoBarraLateral *> m_grupos;
    QString m_exercicio;
};

// The program's icon: the teal of the side bar with the system's initials.
QIcon IconePrograma();

// Caption of the main window for the program file at `executavel`.
QString TituloJanelaPrincipal(const QString &executavel);

} // namespace tcmce
