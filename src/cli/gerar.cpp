/*
 * Implements the gerar sub-command: parses the options, lays them over the choices the window
 * saved, runs Geracao and prints a per-file summary. ObservadorTerminal receives the run's
 * notifications and keeps one progress line on standard error, which apagaProgresso erases before
 * message boxes and before the summary. Bad option values throw ErroUso from the parsing helpers,
 * which ComandoGerar turns into exit code 2; ErroExecucao from the database or the run becomes
 * code 3. Otherwise the run's Desfecho picks the exit code through CodigoDe.
 */
#include "cli/cli.h"
#include "cli/terminal.h"

#include "common/formatacao.h"
#include "config/tdm.h"
#include "data/erros.h"
#include "engine/geracao.h"
#include "engine/parametros.h"
#include "generators/geradores.h"

#include <QCommandLineParser>
#include <QDir>
#include <QMap>

namespace tcmce {

namespace {

// Reports the run on a terminal: boxes on standard error, a progress line when
// standard error is a terminal.
class ObservadorTerminal : public ObservadorGeracao {
public:
    // m_terminal is fixed at construction: when standard error is not a terminal no progress line
    // is ever written, only message boxes.
    explicit ObservadorTerminal(QTextStream &erros) : m_erros(erros), m_terminal(ErroEhTerminal()) {}

    void statusCriado(int, const LinhaStatus &l) override
    {
        // Remembers the file now running and redraws; the previous file's positions are shown
        // until progressoArquivo reports new ones.
        m_arquivo = l.arquivo;
        mostraProgresso();
    }
    void statusConcluido(int, const LinhaStatus &) override {}
    void arquivoAtual(const QString &) override {}
    void progressoArquivo(int posicao, int maximo) override
    {
        m_posicao = posicao;
        m_maximo = maximo;
        // Redraws only on multiples of 50 and at the end, e.g. 0, 50, 100 and 120 for a maximum of
        // 120; a maximum of 0 draws nothing.
        if (maximo > 0 && (posicao == maximo || posicao % 50 == 0))
            mostraProgresso();
    }
    void progressoGeral(int posicao, int maximo) override
    {
        // Only stored; shown on the next redraw.
        m_geral = posicao;
        m_maximoGeral = maximo;
    }
    void errosContados(int, const QString &) override {}
    void mensagem(const CaixaMensagem &caixa) override
    {
        // Erases the progress line first so the box starts at the beginning of a clean line.
        apagaProgresso();
        QString texto = caixa.texto;
        // Windows line ends and lone carriage returns become newlines, so a "\r" in the text
        // cannot send the cursor back over what was printed.
        texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
        m_erros << u'[' << caixa.titulo << QStringLiteral("] ") << texto << u'\n';
        m_erros.flush();
    }

    void apagaProgresso()
    {
        if (m_terminal && m_mostrando) {
            // Carriage return followed by the ANSI erase-to-end-of-line sequence, sent only when a
            // progress line is on screen.
            m_erros << QStringLiteral("\r\x1b[K");
            m_mostrando = false;
        }
    }

private:
    void mostraProgresso()
    {
        if (!m_terminal)
            return;
        m_erros << QStringLiteral("\r\x1b[K[%1/%2] %3 %4/%5")
                       .arg(m_geral + 1)
                       .arg(m_maximoGeral)
                       .arg(m_arquivo)
                       .arg(m_posicao)
                       .arg(m_maximo);
        m_erros.flush();
        // m_mostrando lets apagaProgresso skip the erase when nothing was drawn.
        m_mostrando = true;
    }

    QTextStream &m_erros;
    bool m_terminal;
    bool m_mostrando = false;
    QString m_arquivo;
    int m_posicao = 0, m_maximo = 0, m_geral = 0, m_maximoGeral = 0;
};

// Thrown by the option helpers below for bad values and caught only in ComandoGerar, as exit code
// 2.
struct ErroUso {
    QString texto;
};

// Returns the index of the first item whose first space-separated word equals prefixo, ignoring
// case, so "pr" finds an item whose first word is "PR"; that index is what EscolhasGeracao stores.
// No match throws ErroUso naming the option.
int IndiceDe(const QStringList &itens, const QString &prefixo, const QString &opcao)
{
    for (int i = 0; i < itens.size(); ++i)
        if (itens.at(i).section(u' ', 0, 0).compare(prefixo, Qt::CaseInsensitive) == 0)
            return i;
    throw ErroUso{QStringLiteral("Valor inválido para --") + opcao + QStringLiteral(": ") + prefixo};
}

// Accepts an integer from 0 to 12 written in at most two characters: "3", "03" and "00" pass,
// "013" fails on length and "13" on range.
int Referencia(const QString &texto)
{
    bool ok = false;
    const int mes = texto.toInt(&ok);
    if (!ok || texto.size() > 2 || mes < 0 || mes > 12)
        throw ErroUso{QStringLiteral("Valor inválido para --referencia (00 a 12): ") + texto};
    return mes;
}

// Compares each comma-separated name, trimmed and ignoring case, with every group's key from its
// sixth character on; every group that matches is added. Empty pieces are skipped, so "BAS,,ORC"
// gives two names, and an unknown name throws ErroUso.
QSet<Grupo> GruposDe(const QString &texto)
{
    QSet<Grupo> grupos;
    for (const QString &nome : texto.split(u',', Qt::SkipEmptyParts)) {
        bool achou = false;
        for (const DefGrupo &g : Grupos())
            if (QLatin1String(g.chave).mid(5).compare(nome.trimmed(), Qt::CaseInsensitive) == 0) {
                grupos.insert(g.grupo);
                achou = true;
            }
        if (!achou)
            throw ErroUso{QStringLiteral("Grupo desconhecido em --grupos: ") + nome};
    }
    return grupos;
}

// Each code must parse as an integer known to ItemDoCatalogo; an option left out gives an empty
// string and so an empty set.
QSet<int> ArquivosDe(const QString &texto)
{
    QSet<int> codigos;
    for (const QString &c : texto.split(u',', Qt::SkipEmptyParts)) {
        bool ok = false;
        const int codigo = c.trimmed().toInt(&ok);
        if (!ok || !ItemDoCatalogo(codigo))
            throw ErroUso{QStringLiteral("Arquivo desconhecido em --sem-arquivo: ") + c};
        codigos.insert(codigo);
    }
    return codigos;
}

// The chosen folder, created when missing (as the folder chooser lets a person do);
// the run itself creates only the reference's folder inside it.
QString PastaEscolhida(const QString &pasta)
{
    // mkpath also creates missing parents; the result ends with exactly one native separator, e.g.
    // "out" run from /home/u becomes /home/u/out/.
    QDir().mkpath(pasta);
    const QString absoluta = QDir::toNativeSeparators(QDir(pasta).absolutePath());
    return absoluta.endsWith(QDir::separator()) ? absoluta : absoluta + QDir::separator();
}

// Choices: what the command line says, else what the window remembered.
EscolhasGeracao Escolhas(const QCommandLineParser &p, const QString &caminhoParametros)
{
    // Starts from the saved parameters, so most options left out keep the window's last value.
    EscolhasGeracao e = LeParametros(caminhoParametros);
    auto texto = [&](const char *nome) { return p.value(QLatin1String(nome)).trimmed(); };
    if (p.isSet(QStringLiteral("referencia")))
        e.referencia = Referencia(texto("referencia"));
    if (p.isSet(QStringLiteral("responsavel")))
        e.responsavel = IndiceDe(ItensResponsavel(), texto("responsavel"), QStringLiteral("responsavel"));
    // --tipo has the default X, so tipoEnvio always comes from the command line and never from the
    // saved parameters.
    e.tipoEnvio = IndiceDe(ItensTipoEnvio(), texto("tipo"), QStringLiteral("tipo"));
    if (p.isSet(QStringLiteral("entidade")))
        e.empresa = texto("entidade");
    if (p.isSet(QStringLiteral("municipio")))
        e.municipio = texto("municipio");
    if (p.isSet(QStringLiteral("pasta")))
        e.caminho = PastaEscolhida(texto("pasta"));
    // consolidar is a flag: left out, it is false whatever was saved.
    e.consolidar = p.isSet(QStringLiteral("consolidar"));
    // Runs once referencia and the other fields are settled, before the groups are filtered with
    // that same referencia.
    AplicaReferencia(e);
    // Without --grupos, marcarTodos is set and the saved group set is kept; with it, the set is
    // rebuilt from the list, and any group GrupoHabilitado rejects for the reference is dropped
    // without a message.
    e.marcarTodos = !p.isSet(QStringLiteral("grupos"));
    if (p.isSet(QStringLiteral("grupos"))) {
        e.grupos.clear();
        for (Grupo g : GruposDe(texto("grupos")))
            if (GrupoHabilitado(g, e.referencia))
                e.grupos.insert(g);
    }
    // Always replaces the saved exclusions: no --sem-arquivo means nothing is excluded.
    e.desmarcados = ArquivosDe(texto("sem-arquivo"));
    return e;
}

// Counts log rows per file code, taken as the first word of each TIPO, then prints one aligned row
// per status line with that file's count.
void Resumo(const Geracao &geracao, const ResultadoGeracao &resultado, QTextStream &saida)
{
    QMap<QString, int> errosPorArquivo;
    const TabelaLocal &log = geracao.tabelas.CdsLOG;
    for (int i = 0; i < log.quantidade(); ++i)
        ++errosPorArquivo[log.valor(i, QStringLiteral("TIPO")).toString().section(u' ', 0, 0)];

    // A negative field width left-aligns: the file name is padded to 14 on the right, while lines
    // and errors are right-aligned in 7 and 6 columns.
    saida << QStringLiteral("Arquivos gerados em: ") << geracao.ctx.PastaDestino << u'\n'
          << QStringLiteral("Arquivos de trabalho em: ")
          << QDir::toNativeSeparators(geracao.tabelas.pastaPrograma) << u'\n'
          << QStringLiteral("Log de erros: ") << QDir::toNativeSeparators(geracao.tabelas.caminhoLog())
          << u'\n' << u'\n'
          << QStringLiteral("%1 %2 %3 %4\n")
                 .arg(QStringLiteral("Arquivo"), -14)
                 .arg(QStringLiteral("Linhas"), 7)
                 .arg(QStringLiteral("Erros"), 6)
                 .arg(QStringLiteral("Situação"));
    for (const LinhaStatus &l : geracao.status()) {
        // The text before the first hyphen of the description is the key looked up in the error
        // counts; a file with no entry shows 0.
        const QString codigo = l.descricao.section(u'-', 0, 0);
        // The status list shows 1 line for a file with errors; here the file's own count.
        const QString linhas = l.caminho.isEmpty() ? l.linhas : QString::number(ContaLinhas(l.caminho));
        saida << QStringLiteral("%1 %2 %3 %4 - %5\n")
                     .arg(l.arquivo, -14)
                     .arg(linhas, 7)
                     .arg(errosPorArquivo.value(codigo), 6)
                     .arg(LegendaDoStatus(l.imagem), l.descricao);
    }
    // Codes that were due but have no generator are listed comma-joined after the table.
    if (!resultado.semGerador.isEmpty()) {
        QStringList codigos;
        for (int c : resultado.semGerador)
            codigos << QString::number(c);
        saida << QStringLiteral("\nArquivos devidos ainda não disponíveis nesta versão: ")
              << codigos.join(u',') << u'\n';
    }
    saida << QStringLiteral("\nTotal de erros: ") << resultado.totalErros << u'\n';
    saida.flush();
}

// SemArquivos counts as success, since a run with nothing to generate is not an error; Abandonada
// and any value outside the listed cases give 3.
int CodigoDe(Desfecho desfecho)
{
    switch (desfecho) {
    case Desfecho::Sucesso:
    case Desfecho::SemArquivos:
        return SaidaSucesso;
    case Desfecho::ComErros:
        return SaidaComErros;
    case Desfecho::Recusada:
        return SaidaRecusada;
    case Desfecho::Abandonada:
        break;
    }
    return SaidaAbandonada;
}

void DefineOpcoes(QCommandLineParser &p)
{
    p.setApplicationDescription(QStringLiteral("Gera os arquivos do SIM de uma referência."));
    p.addHelpOption();
    // Only --tipo has a default; for the other value options isSet tells whether they were given.
    p.addOptions({
        {QStringLiteral("instalacao"), QStringLiteral("Pasta do programa (onde está o vesk.ini)."),
         QStringLiteral("DIR")},
        {QStringLiteral("referencia"), QStringLiteral("00 (orçamento) a 12."), QStringLiteral("MM")},
        {QStringLiteral("responsavel"), QStringLiteral("PR, CA ou UG."), QStringLiteral("R")},
        {QStringLiteral("tipo"), QStringLiteral("Tipo de envio: X, O, M, E ou A."), QStringLiteral("T"),
         QStringLiteral("X")},
        {QStringLiteral("entidade"), QStringLiteral("Código da entidade contábil (TABEMPRESA)."),
         QStringLiteral("N")},
        {QStringLiteral("municipio"), QStringLiteral("Código do município no TCM."), QStringLiteral("CCC")},
        {QStringLiteral("pasta"), QStringLiteral("Pasta onde os arquivos serão gravados."),
         QStringLiteral("DIR")},
        {QStringLiteral("consolidar"), QStringLiteral("Fazer dados consolidados (somente PR).")},
        {QStringLiteral("grupos"), QStringLiteral("Grupos a gerar, ex.: BAS,ORC."), QStringLiteral("LISTA")},
        {QStringLiteral("sem-arquivo"), QStringLiteral("Arquivos a não gerar, ex.: 200,201."),
         QStringLiteral("LISTA")},
    });
}

} // namespace

int ComandoGerar(const QStringList &argumentos, QTextStream &saida, QTextStream &erros)
{
    QCommandLineParser p;
    DefineOpcoes(p);
    // Prefixed with a program name because the parser takes the first element as one.
    if (!p.parse(QStringList{QStringLiteral("tcmce-sim gerar")} + argumentos)) {
        erros << p.errorText() << u'\n' << p.helpText();
        return SaidaRecusada;
    }
    if (p.isSet(QStringLiteral("help"))) {
        saida << p.helpText();
        return SaidaSucesso;
    }
    // gerar takes no positional arguments; any one refuses the run before the installation is
    // opened.
    if (!p.positionalArguments().isEmpty()) {
        erros << QStringLiteral("Argumento inesperado: ") << p.positionalArguments().first() << u'\n';
        return SaidaRecusada;
    }

    // Created outside the try so the ErroExecucao handler can still print the error box through
    // it.
    ObservadorTerminal observador(erros);
    try {
        // Opening the installation may throw ErroExecucao, which is reported below as code 3.
        Tdm dm(PastaInstalacao(p.value(QStringLiteral("instalacao"))));
        const QString caminhoParametros = dm.CaminhoParametros();
        // An ErroUso thrown while reading the options stops the command before Executa runs.
        EscolhasGeracao escolhas = Escolhas(p, caminhoParametros);
        Geracao geracao(dm.Conexao(), dm.pastaPrograma(), caminhoParametros, GeradorDoArquivo, observador);
        const ResultadoGeracao resultado = geracao.Executa(escolhas);
        // Erases the progress line so the summary starts at the beginning of a line.
        observador.apagaProgresso();
        // No summary for a refused run, nor when the run left no destination folder.
        if (resultado.desfecho != Desfecho::Recusada && !geracao.ctx.PastaDestino.isEmpty())
            Resumo(geracao, resultado, saida);
        return CodigoDe(resultado.desfecho);
    } catch (const ErroUso &uso) {
        erros << uso.texto << u'\n';
        return SaidaRecusada;
    } catch (const ErroExecucao &erro) {
        // Shown as an error box titled with the error's context, or "Erro" when it has none.
        observador.mensagem({TipoMensagem::Erro,
                             erro.contexto().isEmpty() ? QStringLiteral("Erro") : erro.contexto(),
                             erro.texto()});
        return SaidaAbandonada;
    }
}

} // namespace tcmce
