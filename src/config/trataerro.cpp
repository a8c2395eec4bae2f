/*
 * Turns the text of a database error into the message boxes to show. TrataErroBanco upper-cases
 * the ASCII letters once, then runs six pattern steps in a fixed order, each adding a box when its
 * pattern is found. The lock step runs last and is the only one that may query the database,
 * through the LeitorBloqueio it is given. The deadlock step also sets the flags that end the
 * application. When no step matches, the result is one generic box with the raw message.
 */
#include "config/trataerro.h"

#include "config/tdm.h"
#include "config/vesk.h"

#include <QFileInfo>
#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace tcmce {

namespace {

// Upper-cases the letters a to z only: the engine's Portuguese texts keep their
// accented letters as they are, and the patterns below are written that way.
QString MaiusculasAscii(const QString &texto)
{
    QString resultado = texto;
    for (QChar &c : resultado) {
        // Example: "Foreign key" becomes "FOREIGN KEY", while "ç" and "ã" stay as they are, which
        // is why the lock patterns below mix cases.
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - u'a' + u'A');
    }
    return resultado;
}

// A line feed, then the message from `posicao` up to and including the first double quote.
QString Trecho(const QString &mensagem, qsizetype posicao)
{
    // With no double quote after posicao the length is -1, and mid() returns the rest of the
    // message. Example: for a message holding constraint "FK_ITEM" on table, posicao at FK_ gives
    // a line feed, FK_ITEM and the closing quote.
    const qsizetype aspas = mensagem.indexOf(u'"', posicao);
    const qsizetype tamanho = aspas < 0 ? -1 : aspas - posicao + 1;
    return u'\n' + mensagem.mid(posicao, tamanho);
}

CaixaMensagem CaixaErro(const QString &texto)
{
    return {TipoMensagem::Erro, TituloMensagem(TipoMensagem::Erro), texto};
}

// Opening of the specific error boxes; the deadlock box, the fallback box and the box for an
// unlocked database do without it.
const QString kCabecalho = u"Atenção!!! \r\r"_s;

bool TrataDeadlock(const QString &mensagem, const QString &maiusculas, TratamentoErro &tratamento)
{
    if (!maiusculas.contains(u"DEADLOCK"))
        return false;
    tratamento.processaPendentes = true;
    tratamento.caixas << CaixaMensagem{
        TipoMensagem::Aviso, TituloMensagem(TipoMensagem::Aviso),
        u"Ocorreram Problemas e o sistema será finalizado!\r\rTente novamente! Se persistir o "
        u"problema entre em contato com seu representante ou suporte técnico, informando o "
        u"problema abaixo.\r\rDescrição do problema: \r"_s +
            mensagem};
    tratamento.finalizaAplicacao = true;
    return true;
}

bool TrataValorAnulado(const QString &mensagem, const QString &maiusculas, TratamentoErro &tratamento)
{
    // The search runs on the upper-cased text, but the position also fits the original message,
    // because MaiusculasAscii only swaps single letters and keeps the length; Trecho can therefore
    // cut the original.
    const qsizetype posicao = maiusculas.indexOf(u"VALOR_MENOR_ANULADO");
    if (posicao < 0)
        return false;
    const QString texto = kCabecalho +
                          u"Erro de checagem! Com essa alteração o valor poderá ficar "
                          u"negativo devido já existir uma anulação! \rA Operação será "
                          u"cancelada.\r\r Checagem:"_s +
                          Trecho(mensagem, posicao);
    tratamento.caixas << CaixaErro(texto);
    return true;
}

bool TrataChaveEstrangeira(const QString &mensagem, const QString &maiusculas, TratamentoErro &tratamento)
{
    const qsizetype posicao = maiusculas.indexOf(u"FK_");
    if (posicao < 0)
        return false;
    const QString texto = kCabecalho +
                          u"Existem Registros que dependem do Registro que você está "
                          u"tentando alterar ou excluir...\rA Operação será "
                          u"cancelada.\r\r Erro de chave estrangeira:"_s +
                          Trecho(mensagem, posicao);
    tratamento.caixas << CaixaErro(texto);
    return true;
}

bool TrataChavePrimaria(const QString &, const QString &maiusculas, TratamentoErro &tratamento)
{
    // Either pattern is enough, and the box ends with the upper-cased message rather than the
    // original one.
    if (!maiusculas.contains(u"UNIQUE INDEX") && !maiusculas.contains(u"PK_"))
        return false;
    const QString texto = kCabecalho +
                          u"Violação de Chave Primária! Registro já Existe...\r\rA "
                          u"Operação será cancelada.\r"_s +
                          maiusculas;
    tratamento.caixas << CaixaErro(texto);
    return true;
}

bool TrataCampoObrigatorio(const QString &, const QString &maiusculas, TratamentoErro &tratamento)
{
    if (!maiusculas.contains(u"MUST HAVE A VALUE"))
        return false;
    const QString texto = kCabecalho + u"Campo de Preencimento Obrigatório!!!\r\rFavor Informar um "
                                       u"Valor"_s;
    tratamento.caixas << CaixaErro(texto);
    return true;
}

bool TrataCampoDesconhecido(const QString &, const QString &maiusculas, TratamentoErro &tratamento)
{
    if (!maiusculas.contains(u"COLUMN UNKNOWN"))
        return false;
    const QString texto = kCabecalho +
                          u"Campo não encontrado na Tabela do Banco de Dados...\r"
                          u"Efetuar Atualização do TABDEF...\r\rPode ser Necessário "
                          u"Atualizar o Banco do Exercicio Anterior\r\rErro Campo Não "
                          u"Encontrado:"_s +
                          maiusculas;
    tratamento.caixas << CaixaErro(texto);
    return true;
}

// This translation never raises: a reader that fails counts as no answer.
std::optional<Bloqueio> LeBloqueioSemFalhar(const LeitorBloqueio &leBloqueio)
{
    // An empty reader and a reader that throws both count as no lock information, and the lock
    // step then reports not handled.
    if (!leBloqueio)
        return std::nullopt;
    try {
        return leBloqueio();
    } catch (...) {
        return std::nullopt;
    }
}

bool TrataBancoBloqueado(const QString &mensagem, const QString &maiusculas, const LeitorBloqueio &leBloqueio,
                         TratamentoErro &tratamento)
{
    // The reader is called only when one of these patterns is found.
    if (!maiusculas.contains(u"OPERAçãO NãO PERMITIDA, BANCO DE DADOS BLOQUEADO!") &&
        !maiusculas.contains(u"FALHA CATASTRóFICA"))
        return false;
    const std::optional<Bloqueio> bloqueio = LeBloqueioSemFalhar(leBloqueio);
    // Without an answer from the reader the step is not handled, so if nothing else matched, the
    // generic box shows the message.
    if (!bloqueio)
        return false;
    // A flag other than "S" after trimming means no maintenance lock: the raw message is shown
    // alone, and this still counts as handled.
    if (bloqueio->BLOQBANCO.trimmed() != u"S") {
        tratamento.caixas << CaixaErro(mensagem);
        return true;
    }
    const QString texto = kCabecalho +
                          u"Operação não permitida, banco de dados bloqueado para "
                          u"manutenção!\r\rA Operação será cancelada.\r\rUsuário "
                          u"responsável pelo bloqueio: "_s +
                          bloqueio->BLOQNOME + u"\r"_s + u"Mensagem do usuário: "_s + bloqueio->BLOQMSG +
                          u"\r\r"_s + u"Erro:"_s + mensagem;
    tratamento.caixas << CaixaErro(texto);
    return true;
}

} // namespace

TratamentoErro TrataErroBanco(const QString &mensagem, const LeitorBloqueio &leBloqueio)
{
    using Passo = bool (*)(const QString &, const QString &, TratamentoErro &);
    static const Passo kPassos[] = {TrataDeadlock,      TrataValorAnulado,     TrataChaveEstrangeira,
                                    TrataChavePrimaria, TrataCampoObrigatorio, TrataCampoDesconhecido};

    const QString maiusculas = MaiusculasAscii(mensagem);
    TratamentoErro tratamento;
    bool tratado = false;
    // Every test runs: one message may give more than one box.
    for (const Passo passo : kPassos)
        tratado = passo(mensagem, maiusculas, tratamento) || tratado;
    // Runs after the six steps, so its box comes last; it needs the reader, which the shared step
    // signature does not carry.
    tratado = TrataBancoBloqueado(mensagem, maiusculas, leBloqueio, tratamento) || tratado;

    if (!tratado)
        tratamento.caixas << CaixaErro(u"Ocorreram Problemas...\r"_s + mensagem);
    return tratamento;
}

LeitorBloqueio LeitorBloqueioDoBanco(const QString &pastaPrograma)
{
    // The path is captured by value, so the reader stays usable after the caller's string is gone.
    return [pastaPrograma]() -> std::optional<Bloqueio> {
        // Checked first because LeConfiguracaoVesk reads a missing file as all-empty settings and
        // would otherwise try to connect with the defaults.
        if (!QFileInfo(CaminhoVeskIni(pastaPrograma)).isReadable())
            return std::nullopt;
        const ConfiguracaoVesk cfg = LeConfiguracaoVesk(pastaPrograma);
        // A fresh name keeps this short-lived connection apart from Tdm's connection and from
        // earlier readers.
        const QString nome = NovoNomeConexao(u"tcmce_bloqueio"_s);
        std::optional<Bloqueio> bloqueio;
        {
            // The inner block ends the handle's life before removeDatabase, so the connection is
            // no longer in use when Qt removes it.
            QSqlDatabase banco = PreparaConexao(cfg, nome, NomeBancoVesk(cfg));
            if (banco.open()) {
                QSqlQuery consulta(banco);
                // Only the first row of CADCLI is read; no row, or a failed open or query, leaves
                // bloqueio empty.
                if (consulta.exec(u"SELECT BLOQBANCO, BLOQNOME, BLOQMSG FROM CADCLI"_s) && consulta.next()) {
                    bloqueio = Bloqueio{consulta.value(0).toString(), consulta.value(1).toString(),
                                        consulta.value(2).toString()};
                }
            }
            banco.close();
        }
        QSqlDatabase::removeDatabase(nome);
        return bloqueio;
    };
}

} // namespace tcmce
