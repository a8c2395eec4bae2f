/*
 * Runs one generation. Executa checks the choices, fills the run context, prepares the output
 * folder and local tables, picks the entities, then calls each due file's generator through a
 * Motor and reports the outcome. It does all of this inside one transaction that is only read and
 * then rolled back. The observer receives every message, focus request and progress reset. The
 * context, tables and totals are members, so they outlive a single run.
 */
#include "engine/geracao.h"

#include "common/formatacao.h"
#include "data/conjunto.h"
#include "data/erros.h"
#include "engine/parametros.h"
#include "engine/periodo.h"

#include <QDir>
#include <QRandomGenerator>

namespace tcmce {

namespace {

const QString kAtencao = QStringLiteral("Atenção");

// A run reads everything through one snapshot, so the files of one remittance agree
// with each other while colleagues keep typing; nothing is ever written, so it ends
// with a rollback.
class TransacaoLeitura {
public:
    // Remembers whether the transaction began; the destructor rolls back only then, on any exit
    // from the scope, including early returns and exceptions.
    explicit TransacaoLeitura(QSqlDatabase &banco) : m_banco(banco), m_ativa(banco.transaction()) {}
    ~TransacaoLeitura()
    {
        if (m_ativa)
            m_banco.rollback();
    }

private:
    QSqlDatabase &m_banco;
    bool m_ativa;
};

// Empty text is refused, so a blank year or entity code fails the digit checks.
bool SoDigitos(const QString &texto)
{
    return !texto.isEmpty() &&
           std::all_of(texto.begin(), texto.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// One rule per responsibility: the query lists the entities of the required TIPO, and recusa is
// shown when the typed code does not match. The table is indexed by responsavel, so entry 0 is PR
// and entry 1 is CA.
struct RegraEntidade {
    int responsavel;
    const char *consulta;
    const char16_t *recusa;
};

// The entity typed must be the first city hall (PR) or chamber (CA).
constexpr RegraEntidade kRegrasEntidade[] = {
    {0, "SELECT EMPRESA, NOME FROM TABEMPRESA WHERE TIPO = 1",
     u"A Entidade Selecionada não é do Tipo \"PREFEITURA\" como especificado.\r\nCorrija antes de Continuar!"},
    {1, "SELECT EMPRESA, NOME FROM TABEMPRESA WHERE TIPO = 2",
     u"A Entidade Selecionada não é do Tipo \"CÂMARA\" como especificado.\r\nCorrija antes de Continuar!"},
};

} // namespace

// The observer is kept by reference, so it must outlive this object.
Geracao::Geracao(QSqlDatabase banco, QString pastaPrograma, QString caminhoParametros,
                 LocalizaGerador geradores, ObservadorGeracao &observador)
    : tabelas(std::move(pastaPrograma)), m_banco(std::move(banco)),
      m_caminhoParametros(std::move(caminhoParametros)), m_geradores(geradores), m_observador(observador)
{
}

void Geracao::LeExercicio()
{
    const Conjunto cadcli = Conjunto::Abre(m_banco, QStringLiteral("SELECT * FROM CADCLI"), {},
                                           QStringLiteral("Lendo o cadastro do cliente"));
    // An empty CADCLI leaves Exercicio empty, which Verifica then refuses as not four digits.
    ctx.Exercicio = cadcli.vazio() ? QString() : cadcli.texto(QStringLiteral("MEXER")).trimmed();
}

// Always returns false, so a check can refuse with a single return; the message is sent first,
// then focus moves to the control.
bool Geracao::Recusa(const QString &texto, Controle controle, TipoMensagem tipo, const QString &titulo)
{
    m_observador.mensagem({tipo, titulo, texto});
    m_observador.foco(controle);
    return false;
}

bool Geracao::Verifica(EscolhasGeracao &e)
{
    if (e.referencia < 0)
        return Recusa(QStringLiteral("Escolha o Mês de Referência !"), Controle::Referencia);
    if (e.responsavel < 0)
        return Recusa(QStringLiteral("Escolha o Responsavel pelo Envio!"), Controle::Responsavel);
    // Verifica may change the choices: a missing sending kind becomes index 0, 'X'.
    if (e.tipoEnvio < 0)
        e.tipoEnvio = 0;
    if (ctx.Exercicio.size() != 4 || !SoDigitos(ctx.Exercicio))
        return Recusa(QStringLiteral("O Exercício (") + ctx.Exercicio + QStringLiteral(") não é Válido!"),
                      Controle::Nenhum);
    // A blank code is refused before the digit check. Allowing at most nine digits keeps the
    // number below 1,000,000,000, inside a 32-bit integer.
    if (EstaEmBranco(e.empresa))
        return Recusa(QStringLiteral("Entidade Contábil,\rNão Pode Ficar Vázio!"), Controle::Entidade);
    // The entity number reaches SQL: only digits pass.
    if (!SoDigitos(e.empresa.trimmed()) || e.empresa.trimmed().size() > 9)
        return Recusa(QStringLiteral("O Código da Entidade Contábil (") + e.empresa.trimmed() +
                          QStringLiteral(") deve conter somente números!"),
                      Controle::Entidade);
    // PreparaEntidades consolidates only for PR, so consolidation is refused for CA and UG.
    if (e.consolidar && e.responsavel != 0)
        return Recusa(QStringLiteral("Consolidar somente se for Tipo \"PREFEITURA\".\rProcesso Cancelado!"),
                      Controle::Responsavel);
    const Conjunto abertura = Conjunto::Abre(
        m_banco, QStringLiteral("SELECT * FROM CONDIA WHERE IE IN (1,2,3) AND BALCO LIKE '3%'"), {},
        QStringLiteral("Verificando o lançamento de abertura"));
    // The run needs at least one CONDIA row with IE 1, 2 or 3 and a BALCO starting with 3; without
    // one it stops with a warning.
    if (abertura.vazio())
        return Recusa(QStringLiteral("Lançamento de Abertura do Balanço Patrimonial no Módulo Diário Razão "
                                     "não foi Efetuado,!\rIsto pode Interferir na Analise de Alguns "
                                     "Arquivos como:\r") +
                          Espacos(10) + QStringLiteral("\"CONTAS EXTRA-ORÇAMENTÁRIAS\""),
                      Controle::Nenhum, TipoMensagem::Aviso, QStringLiteral("Lançamento interrompido!!!"));
    return true;
}

bool Geracao::PreparaPasta()
{
    // mkdir fails when the folder already exists or its parent is missing, so the exists check
    // decides: an existing folder passes, and a missing parent cancels the run.
    QDir().mkdir(ctx.PastaDestino); // one level only: the chosen folder must exist
    if (QDir(ctx.PastaDestino).exists())
        return true;
    m_observador.mensagem({TipoMensagem::Aviso, kAtencao,
                           QStringLiteral("Operação Cancelada Diretório (") + ctx.PastaDestino +
                               QStringLiteral("), não Encontradado!")});
    return false;
}

void Geracao::IncluiEntidade(const QString &codigo, const QString &nome)
{
    // Each row carries the lot number, so NumeroLote must be set before entities are listed.
    tabelas.CdsEnt.adiciona({codigo, nome.trimmed(), ctx.NumeroLote});
}

bool Geracao::PreparaEntidades(const EscolhasGeracao &e)
{
    const QString contexto = QStringLiteral("Lendo as entidades");
    const QString digitado = e.empresa.trimmed();
    // Consolidation lists the client under code "AA" and then every entity, leaving out types 2
    // and 99 at the budget reference. ListaEmpresas gets the raw numbers, e.g. "1,2,3", while the
    // table stores them padded to two digits.
    if (e.responsavel == 0 && e.consolidar) {
        const Conjunto cliente = Conjunto::Abre(
            m_banco, QStringLiteral("SELECT CADCLI.CGC, CADCLI.CLNT1 FROM CADCLI"), {}, contexto);
        IncluiEntidade(QStringLiteral("AA"),
                       cliente.vazio() ? QString() : cliente.texto(QStringLiteral("CLNT1")));
        ctx.FiltroExtra =
            e.referencia == 0 ? QStringLiteral(" WHERE TIPO NOT IN (2,99)") : QStringLiteral(" ");
        Conjunto empresas = Conjunto::Abre(
            m_banco, QStringLiteral("SELECT EMPRESA, NOME FROM TABEMPRESA ") + ctx.FiltroExtra, {}, contexto);
        QStringList lista;
        for (empresas.primeiro(); !empresas.fim(); empresas.proximo()) {
            lista << empresas.texto(QStringLiteral("EMPRESA"));
            IncluiEntidade(CompletaZeros(empresas.texto(QStringLiteral("EMPRESA")), 2),
                           empresas.texto(QStringLiteral("NOME")));
        }
        ctx.ListaEmpresas = lista.join(u',');
        return true;
    }

    Conjunto entidade;
    bool aceita = false;
    // Passes when TIPO is neither 1 nor 2. A number with no row also passes, because the empty
    // TIPO matches neither value.
    if (e.responsavel == 2) {
        entidade = Conjunto::Abre(
            m_banco, QStringLiteral("SELECT TIPO, EMPRESA, NOME FROM TABEMPRESA WHERE EMPRESA = ?"),
            {digitado.toLongLong()}, contexto);
        const QString tipo = entidade.vazio() ? QString() : entidade.texto(QStringLiteral("TIPO"));
        aceita = tipo != QLatin1String("1") && tipo != QLatin1String("2");
        if (!aceita)
            m_observador.mensagem(
                {TipoMensagem::Aviso, kAtencao,
                 QStringLiteral("A Entidade Selecionada não é do Tipo \"UNIDADES GESTORAS\" "
                                "como especificado.\r\nCorrija antes de Continuar!")});
    } else {
        const RegraEntidade &regra = kRegrasEntidade[e.responsavel];
        entidade = Conjunto::Abre(m_banco, QLatin1String(regra.consulta), {}, contexto);
        // Only the row texto reads is compared, and the typed code must equal its EMPRESA text
        // exactly, with no padding.
        aceita = !entidade.vazio() && entidade.texto(QStringLiteral("EMPRESA")) == digitado;
        if (!aceita)
            m_observador.mensagem({TipoMensagem::Aviso, kAtencao, QString::fromUtf16(regra.recusa)});
    }
    if (!aceita)
        return false;
    ctx.ListaEmpresas = digitado;
    const bool achou = !entidade.vazio();
    IncluiEntidade(CompletaZeros(achou ? entidade.texto(QStringLiteral("EMPRESA")) : QString(), 2),
                   achou ? entidade.texto(QStringLiteral("NOME")) : QString());
    return true;
}

int Geracao::TamanhoDaExecucao(const EscolhasGeracao &e) const
{
    // With everything ticked the run counts 66; otherwise the sizes of the ticked groups are
    // added, e.g. BAS and BAL give 7 + 4 = 11.
    if (e.marcarTodos)
        return int(Catalogo().size());
    int total = 0;
    for (const DefGrupo &g : Grupos())
        if (e.grupoMarcado(g.grupo))
            total += g.tamanho;
    return total;
}

void Geracao::ChamaGerador(Motor &motor, int codigo, ResultadoGeracao &resultado)
{
    if (const Gerador gerador = m_geradores(codigo)) {
        gerador(motor);
        return;
    }
    // A code with no generator is recorded only when the motor reports the file as due for this
    // run.
    if (motor.ArquivoDevido(codigo))
        resultado.semGerador << codigo;
}

void Geracao::ChamaGeradores(Motor &motor, const EscolhasGeracao &e, ResultadoGeracao &resultado)
{
    const bool orcamento = e.referencia == 0;
    for (const DefGrupo &g : Grupos()) {
        if (!e.grupoMarcado(g.grupo))
            continue;
        // Before their files run, BAL sets the balance type (C for PR, G otherwise) and PAT sets a
        // date filter on M.DATA_MOV. The PAT filter replaces the one set during consolidation.
        if (g.grupo == Grupo::BAL)
            ctx.TipoBalancete = e.responsavel == 0 ? QStringLiteral("C") : QStringLiteral("G");
        // In January the filter has no lower bound and takes everything up to the end date; other
        // months use both the month's start and end.
        if (g.grupo == Grupo::PAT)
            ctx.FiltroExtra =
                e.referencia == 1
                    ? QStringLiteral(" AND (M.DATA_MOV <=") + ctx.DataFinal + QStringLiteral(") ")
                    : QStringLiteral(" AND (M.DATA_MOV >=") + ctx.DataInicial +
                          QStringLiteral(" AND M.DATA_MOV <=") + ctx.DataFinal + QStringLiteral(") ");
        // Reference 00 runs each group's budget list and the months run its monthly list, so BAL
        // produces nothing at 00.
        for (int codigo : orcamento ? g.orcamento : g.mensal)
            ChamaGerador(motor, codigo, resultado);
    }
}

void Geracao::GravaEtiqueta(const EscolhasGeracao &e)
{
    tabelas.CdsEtiqueta.limpa();
    // Saving the empty table first means a run with no written files leaves an empty label file.
    tabelas.CdsEtiqueta.salva(tabelas.caminhoEtiqueta());
    QString lista;
    for (const LinhaStatus &linha : m_status)
        if (!linha.linhas.isEmpty() && linha.linhas != QLatin1String("-"))
            lista += Espacos(3) + linha.arquivo.left(2) + linha.arquivo.mid(8, 4);
    if (EstaEmBranco(lista))
        return;
    const Conjunto cliente = Conjunto::Abre(m_banco, QStringLiteral("SELECT * FROM CADCLI"), {},
                                            QStringLiteral("Lendo o cadastro do cliente"));
    auto campo = [&](const char *nome) {
        return cliente.vazio() ? QString() : cliente.texto(QLatin1String(nome));
    };
    // Reference 9 gives "Setembro/" followed by Exercicio and six spaces; at 00 the cut gives
    // "Gerar Or".
    const QString disco = ItensReferencia().at(e.referencia).mid(5, 8) + u'/' + ctx.Exercicio + Espacos(6);
    tabelas.CdsEtiqueta.adiciona({lista.trimmed(), QStringLiteral("Município de ") + campo("CID"),
                                  campo("CLNT1"), disco + QStringLiteral(" Disco ORIGINAL 1/1"),
                                  disco + QStringLiteral(" Disco BACKUP 1/1"),
                                  QStringLiteral("Ass.: ") + campo("PRE")});
    tabelas.CdsEtiqueta.salva(tabelas.caminhoEtiqueta());
}

void Geracao::Finaliza(ResultadoGeracao &resultado)
{
    resultado.totalErros = ctx.TotalErros;
    // Errors take precedence: with any error the log is saved and offered, even if files were
    // written.
    if (ctx.TotalErros > 0) {
        resultado.desfecho = Desfecho::ComErros;
        m_observador.mensagem(
            {TipoMensagem::Aviso, kAtencao,
             QStringLiteral("Arquivos Gerados Com Erro, Clique em Visualizar Erros para Conferir!")});
        tabelas.CdsLOG.salva(tabelas.caminhoLog());
        m_observador.logErrosDisponivel();
    } else if (ctx.HouveRegistros) {
        resultado.desfecho = Desfecho::Sucesso;
        m_observador.mensagem(
            {TipoMensagem::Informacao, kAtencao, QStringLiteral("Arquivos Gerados Com Sucesso!")});
    } else {
        resultado.desfecho = Desfecho::SemArquivos;
        m_observador.mensagem(
            {TipoMensagem::Informacao, kAtencao, QStringLiteral("Nenhum Arquivo para Ser Exportado....!")});
    }
}

ResultadoGeracao Geracao::Executa(EscolhasGeracao &e)
{
    // 1. Reset
    ctx.Separador = QStringLiteral(",");
    ctx.TotalErros = 0;
    ctx.Cancelado = false;
    ctx.HouveRegistros = false;
    m_status.clear();
    m_observador.statusLimpo();
    m_observador.errosContados(0, QStringLiteral("..."));
    m_observador.progressoArquivo(0, 0);
    m_observador.progressoGeral(0, 0);
    m_observador.arquivoAtual(QString());

    ResultadoGeracao resultado;
    try {
        // The year is read only while ctx has none, so later runs of the same object keep the
        // first value.
        if (ctx.Exercicio.isEmpty())
            LeExercicio();
        // The snapshot opens before any check, so every later query reads the same data.
        TransacaoLeitura transacao(m_banco);
        if (!Verifica(e))
            return resultado;
        ctx.Referencia = e.referencia;
        ctx.Responsavel = e.responsavel;
        ctx.Municipio = e.municipio;
        const Periodo periodo = PeriodoDaReferencia(e.referencia, ctx.Exercicio.toInt());
        ctx.DataInicial = periodo.dataInicial;
        ctx.DataFinal = periodo.dataFinal;
        ctx.AnoMesReferencia = periodo.anoMesReferencia;
        // A number from 0 to 1,234,566 tags this run's entity rows.
        ctx.NumeroLote = QString::number(QRandomGenerator::global()->bounded(1234567));
        // Output goes to a subfolder named after the reference, e.g. "09", under the chosen path.
        ctx.PastaDestino = e.caminho + ItensReferencia().at(e.referencia).left(2) + QDir::separator();
        if (!PreparaPasta())
            return resultado;
        SalvaParametros(m_caminhoParametros, e);

        tabelas.CdsLOG.limpa();
        tabelas.CdsOficio.limpa();
        tabelas.CdsEnt.limpa();
        // Empty files are written now, so an earlier run's files are replaced even if this run
        // stops later.
        tabelas.CdsLOG.salva(tabelas.caminhoLog());
        tabelas.CdsOficio.salva(tabelas.caminhoOficio());
        tabelas.CdsEnt.salva(tabelas.caminhoEntidade());

        Motor motor(ctx, totais, tabelas, m_observador, m_banco);
        motor.TipoEnvio = e.letraTipoEnvio();
        motor.ArquivosDesmarcados = e.desmarcados;
        motor.defineMaximoGeral(TamanhoDaExecucao(e));
        ctx.ListaEmpresas.clear();
        m_observador.memoSqlLimpo();
        if (!PreparaEntidades(e))
            return resultado;

        ctx.AnoMesInicial = ctx.Exercicio + QStringLiteral("01");
        ctx.DataInicioExercicio = ctx.Exercicio + QStringLiteral("0101");
        // Saved again because PreparaEntidades has added the rows.
        tabelas.CdsEnt.salva(tabelas.caminhoEntidade());

        try {
            ChamaGeradores(motor, e, resultado);
        } catch (...) {
            // The status is copied before rethrowing, so the files handled before the failure
            // still reach m_status.
            m_status = motor.status();
            throw;
        }
        m_status = motor.status();
        GravaEtiqueta(e);
        m_observador.progressoArquivo(0, 0);
        m_observador.progressoGeral(0, 0);
        m_observador.arquivoAtual(QString());
        Finaliza(resultado);
    } catch (const GeracaoAbandonada &) {
        resultado.desfecho = Desfecho::Abandonada;
    } catch (const ErroExecucao &erro) {
        resultado.desfecho = Desfecho::Abandonada;
        resultado.erro = erro.descricao();
        m_observador.mensagem({TipoMensagem::Erro, QStringLiteral("Erro"), erro.descricao()});
    }
    // Reached on every path except the early returns, including both caught failures.
    resultado.totalErros = ctx.TotalErros;
    m_observador.progressoArquivo(0, 0);
    m_observador.progressoGeral(0, 0);
    m_observador.arquivoAtual(QString());
    return resultado;
}

} // namespace tcmce
