// `relatorio`: the cover letter, the disk labels or the error report of the last run,
// written as a PDF file from the work files in the program folder.

#include "cli/cli.h"

#include "config/tdm.h"
#include "data/conjunto.h"
#include "data/erros.h"
#include "engine/tabelas.h"
#include "reports/relatorios.h"

#include <QCommandLineParser>
#include <QDate>
#include <QDir>
#include <QFile>
#include <optional>

namespace tcmce {

namespace {

// The three reports, one per option; each call writes exactly one of them.
enum class Escolha { Oficio, Etiqueta, Erros };

// A work file of the last run; its absence is the person's to fix (run first).
struct ArquivoAusente {
    // Path of the missing work file, for the message shown to the person.
    QString caminho;
};

// Checks that the file exists before loading it, so a missing file becomes ArquivoAusente, exit
// code 3 with a hint to run gerar, rather than an error while loading.
void Carrega(TabelaLocal &tabela, const QString &caminho)
{
    if (!QFile::exists(caminho))
        throw ArquivoAusente{caminho};
    tabela.carrega(caminho);
}

// Loads the work files the chosen report needs and builds it. Oficio and Erros also read the
// client data from the database, and Oficio is dated today; Etiqueta returns null when the label
// table has no rows, which ComandoRelatorio reports as nothing to print.
std::unique_ptr<Relatorio> Monta(Escolha escolha, Tdm &dm, TabelasTrabalho &t)
{
    switch (escolha) {
    case Escolha::Oficio: {
        Carrega(t.CdsOficio, t.caminhoOficio());
        Carrega(t.CdsEnt, t.caminhoEntidade());
        const DadosCliente cliente = LeDadosCliente(dm.Conexao());
        return RelOficio(t.CdsOficio, t.CdsEnt, cliente, LeConfiguracaoOficio(dm.CaminhoParametros()),
                         QDate::currentDate());
    }
    case Escolha::Etiqueta:
        Carrega(t.CdsEtiqueta, t.caminhoEtiqueta());
        return t.CdsEtiqueta.quantidade() == 0 ? nullptr : RelEtiqueta(t.CdsEtiqueta);
    case Escolha::Erros: {
        Carrega(t.CdsLOG, t.caminhoLog());
        const DadosCliente cliente = LeDadosCliente(dm.Conexao());
        return RelErros(t.CdsLOG, cliente, cliente.MEXER);
    }
    }
    // Reached only by a value outside the enum; the caller treats null as nothing to print.
    return nullptr;
}

void DefineOpcoes(QCommandLineParser &p)
{
    p.setApplicationDescription(QStringLiteral(
        "Grava em PDF o ofício, as etiquetas dos discos ou o relatório de erros da última geração."));
    p.addHelpOption();
    p.addOptions({
        {QStringLiteral("instalacao"), QStringLiteral("Pasta do programa (onde está o vesk.ini)."),
         QStringLiteral("DIR")},
        {QStringLiteral("oficio"), QStringLiteral("Ofício de encaminhamento dos arquivos.")},
        {QStringLiteral("etiqueta"), QStringLiteral("Etiquetas dos discos.")},
        {QStringLiteral("erros"), QStringLiteral("Relatório de erros.")},
        {QStringLiteral("saida"), QStringLiteral("Arquivo PDF a gravar."), QStringLiteral("ARQUIVO")},
    });
}

// Exactly one of the three reports must be asked for.
std::optional<Escolha> EscolhaDe(const QCommandLineParser &p)
{
    const struct {
        const char *opcao;
        Escolha escolha;
    } opcoes[] = {{"oficio", Escolha::Oficio}, {"etiqueta", Escolha::Etiqueta}, {"erros", Escolha::Erros}};
    std::optional<Escolha> escolha;
    for (const auto &o : opcoes) {
        if (!p.isSet(QLatin1String(o.opcao)))
            continue;
        // A second report option makes the choice ambiguous, e.g. --oficio --erros, and returns
        // nullopt whichever options were given.
        if (escolha)
            return std::nullopt;
        escolha = o.escolha;
    }
    // Empty when no report option was set; the caller refuses both this case and the ambiguous
    // one.
    return escolha;
}

} // namespace

int ComandoRelatorio(const QStringList &argumentos, QTextStream &saida, QTextStream &erros)
{
    QCommandLineParser p;
    DefineOpcoes(p);
    if (!p.parse(QStringList{QStringLiteral("tcmce-sim relatorio")} + argumentos)) {
        erros << p.errorText() << u'\n' << p.helpText();
        return SaidaRecusada;
    }
    if (p.isSet(QStringLiteral("help"))) {
        saida << p.helpText();
        return SaidaSucesso;
    }
    const std::optional<Escolha> escolha = EscolhaDe(p);
    const QString destino = p.value(QStringLiteral("saida")).trimmed();
    // Refused before the installation is opened when the report choice is missing or ambiguous,
    // --saida is empty or blank, or a positional argument appears.
    if (!escolha || destino.isEmpty() || !p.positionalArguments().isEmpty()) {
        erros << QStringLiteral(
                     "Escolha um relatório (--oficio, --etiqueta ou --erros) e o arquivo --saida.\n")
              << p.helpText();
        return SaidaRecusada;
    }

    try {
        Tdm dm(PastaInstalacao(p.value(QStringLiteral("instalacao"))));
        // The work files are read from the installation's program folder, the same folder gerar's
        // summary names for them.
        TabelasTrabalho tabelas(dm.pastaPrograma());
        const std::unique_ptr<Relatorio> relatorio = Monta(*escolha, dm, tabelas);
        if (!relatorio) {
            // Only the empty label table leads here, hence a message about labels.
            erros << QStringLiteral("Nenhuma Informação encontrada para Impressão da Etiqueta.\n");
            return SaidaAbandonada;
        }
        // A relative --saida resolves against the current directory; the path is printed with
        // native separators.
        const QString caminho = QDir::toNativeSeparators(QDir().absoluteFilePath(destino));
        GravaPdf(*relatorio, caminho);
        saida << QStringLiteral("Relatório gravado em: ") << caminho << u'\n';
        return SaidaSucesso;
    } catch (const ArquivoAusente &ausente) {
        // A missing work file gives exit code 3 with a hint to run gerar first.
        erros << QStringLiteral("Arquivo de trabalho não encontrado: ")
              << QDir::toNativeSeparators(ausente.caminho)
              << QStringLiteral("\nGere os arquivos (comando gerar) antes de imprimir.\n");
        return SaidaAbandonada;
    } catch (const ErroExecucao &erro) {
        erros << erro.descricao() << u'\n';
        return SaidaAbandonada;
    }
}

} // namespace tcmce
