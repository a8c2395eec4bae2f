/*
 * Carries one SIM file at a time for the generators and keeps the run's status list. IniciaArquivo
 * fills the current-file fields of the shared ContextoGeracao, AbreConsulta puts the query in
 * m_cdsAux, IniciaRegistros resets the per-file counters, GravaLinha and ProximoRegistro write and
 * advance, and FinalizaArquivo closes the output and completes the status row. ESCREVE_ESTATUS
 * picks its job from ctx.StatusArquivo: it either creates a row and an empty file or completes the
 * last row. Cancellation and unknown codes leave through GeracaoAbandonada, and errors go to
 * CdsLOG through ESCREVE_ERRO.
 */
#include "engine/motor.h"

#include "common/cp1252.h"
#include "common/formatacao.h"
#include "data/erros.h"
#include "engine/catalogo.h"

#include <QDate>
#include <QFileInfo>
#include <cmath>

namespace tcmce {

namespace {

// These are the values of ctx.StatusArquivo. "2" marks a file just started, which ESCREVE_ESTATUS
// turns into "1" once the empty file exists. "0" marks a file with errors, and "3" a file with no
// information, whose output completaStatus deletes.
const QString kStatusGerando = QStringLiteral("2");
const QString kStatusOk = QStringLiteral("1");
const QString kStatusComErros = QStringLiteral("0");
const QString kStatusSemInformacao = QStringLiteral("3");

// Size shown in the status list: Kb with up to two decimals, decimal comma, no
// trailing zeros ("0,5 Kb"); a file that cannot be found shows "1 Kb".
QString TamanhoEmKb(const QString &caminho)
{
    const QFileInfo info(caminho);
    if (!info.exists())
        return QStringLiteral("1 Kb");
    // Rounds to hundredths of a Kb, then strips trailing zeros and a bare point. 512 bytes give
    // "0.50" and then "0,5 Kb", 2048 bytes give "2.00", "2." and "2 Kb", and an empty file gives
    // "0 Kb".
    const double kb = std::round(double(info.size()) / 1024.0 * 100.0) / 100.0;
    QString texto = QString::number(kb, 'f', 2);
    while (texto.endsWith(u'0'))
        texto.chop(1);
    if (texto.endsWith(u'.'))
        texto.chop(1);
    return texto.replace(u'.', u',') + QStringLiteral(" Kb");
}

} // namespace

Motor::Motor(ContextoGeracao &contexto, TotaisEntreArquivos &totaisEntre, TabelasTrabalho &t,
             ObservadorGeracao &observador, QSqlDatabase banco)
    : ctx(contexto), totais(totaisEntre), tabelas(t), m_observador(observador), m_banco(std::move(banco))
{
}

Motor::~Motor() = default;

// An unknown code gives false here, while IniciaArquivo abandons the run on one. A known code is
// due only if its item accepts the responsible's abbreviation and the kind of sending, and the
// person has not unticked it.
bool Motor::ArquivoDevido(int codigo) const
{
    const ItemCatalogo *item = ItemDoCatalogo(codigo);
    return item && ResponsavelAceito(*item, ctx.SiglaResponsavel()) && TipoAceito(*item, TipoEnvio) &&
           !ArquivosDesmarcados.contains(codigo);
}

bool Motor::IniciaArquivo(int codigo)
{
    // Cleared first, so an error logged before this file's first line does not quote the previous
    // file's last line.
    ctx.UltimaLinha.clear();
    const ItemCatalogo *item = ItemDoCatalogo(codigo);
    if (!item) {
        ctx.Cancelado = true;
        m_observador.mensagem({TipoMensagem::Aviso, QStringLiteral("Atenção"),
                               QStringLiteral("Erro de Parametrização dos Arquivos. Contate o "
                                              "Suporte.\rOperação Cancelada!!")});
        throw GeracaoAbandonada{};
    }
    ctx.CodigoArquivo = codigo;
    ctx.DescricaoArquivo = item->Descricao();
    ctx.NomeArquivo = NomeArquivoSim(*item, ctx.AnoMesReferencia);
    ctx.StatusArquivo = kStatusGerando;
    m_observador.arquivoAtual(QString::number(codigo) + QStringLiteral(" - ") + ctx.DescricaoArquivo);
    // The fields and the label are already set for a file that is not due. Such a file returns
    // false, with no status row and no output file.
    if (!ArquivoDevido(codigo))
        return false;
    // The status is "2" here, so this call adds the status row, empties the output and sets the
    // status to "1".
    ESCREVE_ESTATUS();
    return true;
}

bool Motor::ArquivoMarcado() const
{
    return !ArquivosDesmarcados.contains(ctx.CodigoArquivo);
}

void Motor::AbreConsulta(const QString &sql)
{
    m_observador.consultaAberta(QStringLiteral("\n############ ") + QString::number(ctx.CodigoArquivo) +
                                QStringLiteral(" - ") + ctx.DescricaoArquivo + QStringLiteral(" (") +
                                MaiusculasAscii(ctx.NomeArquivo) + QStringLiteral(") ############\n\n") +
                                sql);
    m_cdsAux = Conjunto::Abre(m_banco, sql, {}, QStringLiteral("Gerando o arquivo ") + ctx.NomeArquivo);
}

void Motor::IniciaRegistros()
{
    // Reads m_cdsAux, so it must follow AbreConsulta. Per-file progress runs from 0 to the row
    // count, the three per-file totals start at zero and Sequencial starts at 1.
    ctx.HouveRegistros = true;
    m_maximoArquivo = m_cdsAux.quantidade();
    m_posicaoArquivo = 0;
    m_observador.progressoArquivo(m_posicaoArquivo, m_maximoArquivo);
    ctx.TotalArquivo = ctx.TotalArquivo2 = ctx.TotalArquivo3 = 0;
    ctx.Sequencial = 1;
    m_observador.redesenha();
    m_cdsAux.primeiro();
}

void Motor::GravaLinha(const QString &linha)
{
    // One append-mode file per SIM file; each line is flushed whole before the next is
    // built, so an interrupted run leaves complete lines behind.
    if (!m_arquivo) {
        // Opened on the first line only, after ESCREVE_ESTATUS has emptied the file. On failure
        // the pointer is dropped, so a later call tries to open it again.
        m_arquivo = std::make_unique<QFile>(CaminhoArquivo());
        if (!m_arquivo->open(QIODevice::WriteOnly | QIODevice::Append)) {
            const QString erro = m_arquivo->errorString();
            m_arquivo.reset();
            throw ErroExecucao(erro, CaminhoArquivo(), QStringLiteral("Gravando ") + CaminhoArquivo());
        }
    }
    // Each line goes out in code page 1252 and ends with CR LF. A short write or a failed flush
    // throws ErroExecucao.
    const QByteArray bytes = ParaCp1252(linha) + QByteArrayLiteral("\r\n");
    if (m_arquivo->write(bytes) != bytes.size() || !m_arquivo->flush())
        throw ErroExecucao(m_arquivo->errorString(), CaminhoArquivo(),
                           QStringLiteral("Gravando ") + CaminhoArquivo());
    // Set only after the write succeeded, so ESCREVE_ERRO quotes the last line that is actually in
    // the file.
    ctx.UltimaLinha = linha;
}

void Motor::ProximoRegistro()
{
    m_cdsAux.proximo();
    ++m_posicaoArquivo;
    m_observador.progressoArquivo(m_posicaoArquivo, m_maximoArquivo);
    m_observador.redesenha();
}

void Motor::FinalizaArquivo()
{
    ++m_posicaoGeral;
    m_observador.progressoGeral(m_posicaoGeral, m_maximoGeral);
    m_observador.redesenha();
    // The output is closed before the status row is completed, so the line count and the size come
    // from the finished file. processaPendentes then lets a Cancel click set ctx.Cancelado, which
    // is checked only here, after the whole file is written.
    m_arquivo.reset();
    ESCREVE_ESTATUS();
    m_observador.processaPendentes();
    if (ctx.Cancelado) {
        m_observador.mensagem({TipoMensagem::Erro, QStringLiteral("Atenção"),
                               QStringLiteral("Operação Cancelada. Verifique os Erros ocorridos.")});
        m_observador.logErrosDisponivel();
        throw GeracaoAbandonada{};
    }
}

void Motor::defineMaximoGeral(int maximo)
{
    m_maximoGeral = maximo;
    m_posicaoGeral = 0;
    m_observador.progressoGeral(0, maximo);
}

void Motor::ESCREVE_ERRO(int ColunaARQ, const QString &ID, const QString &Erro, const QString &ValorCampo,
                         const QString &Solucao)
{
    ++ctx.TotalErros;
    const QString texto =
        QString::number(ctx.TotalErros) +
        (ctx.TotalErros > 1 ? QStringLiteral(" Erros Encontrados.") : QStringLiteral(" Erro Encontrado."));
    m_observador.errosContados(ctx.TotalErros, texto);
    // The values follow the order of CdsLOG's fields: ColunaARQ goes to SEQ, "ERRO" to STATUS,
    // ValorCampo to CORRIGIR and the last written line to LINHA. The file's status is left
    // unchanged here.
    tabelas.CdsLOG.adiciona(
        {ColunaARQ, QStringLiteral("ERRO"),
         QString::number(ctx.CodigoArquivo) + QStringLiteral(" - ") + ctx.DescricaoArquivo, ID, Erro, Solucao,
         ValorCampo, ctx.UltimaLinha});
}

void Motor::ValidaTamanhoMinimo(int ColunaARQ, const QString &rotulo, const QString &valor)
{
    // Accepts five or more characters after TiraEspacos. A value such as "ANA" is logged with the
    // value quoted, and a blank one with the shorter message. In both cases the file is marked
    // "0", so its row later shows 1 line.
    if (TiraEspacos(valor).size() >= 5)
        return;
    const QString atual = EstaEmBranco(valor)
                              ? QStringLiteral("CAMPO COM TAMANHO INVÁLIDO")
                              : QStringLiteral("CAMPO COM TAMANHO INVÁLIDO. VALOR DO CAMPO: \"") + valor +
                                    QStringLiteral("\" ");
    ESCREVE_ERRO(ColunaARQ, rotulo,
                 QStringLiteral("CONTEÚDO DO CAMPO ESTA MENOR QUE O TAMANHO MÍNIMO (5 CARACTER)."), atual,
                 QString());
    ctx.StatusArquivo = kStatusComErros;
}

void Motor::CarregaGestor(const QString &tipo)
{
    const Conjunto gestor = Consulta(QStringLiteral("SELECT * FROM TCMCE_GEST WHERE CODLO =:TIPO"), {tipo});
    // With no matching row all five manager fields become empty, so nothing from an earlier call
    // stays in the context.
    const bool achou = !gestor.vazio();
    auto campo = [&](const char *nome) { return achou ? gestor.texto(QLatin1String(nome)) : QString(); };
    ctx.GestorCPF = campo("CPF");
    ctx.GestorNome = campo("NOME");
    ctx.GestorIngresso = campo("INGRESSO");
    ctx.GestorVinculo = campo("VINCULO");
    ctx.GestorNomeacao = campo("NOMEACAO");
}

void Motor::ESCREVE_OFICIO(int ordem, const QString &obs, double valor)
{
    try {
        // TIPO takes the last three characters of the file name, and LINHAS takes the rows walked
        // so far in this file. The table is sorted and its whole XML is written again on each
        // call.
        tabelas.CdsOficio.adiciona({QString::number(ctx.CodigoArquivo), ordem, Direita(ctx.NomeArquivo, 3),
                                    ctx.NomeArquivo, ctx.DescricaoArquivo, m_posicaoArquivo,
                                    ArredondaValor(4, valor), obs});
        tabelas.CdsOficio.ordena({QStringLiteral("CODIGO"), QStringLiteral("ORDEM")});
        tabelas.CdsOficio.salva(tabelas.caminhoOficio());
    } catch (const ErroExecucao &) {
        // The cover letter can be rebuilt by running again; a failed save must not stop
        // the remittance.
    }
}

void Motor::ESCREVE_ESTATUS()
{
    const QString caminho = CaminhoArquivo();
    if (ctx.StatusArquivo == kStatusGerando) {
        LinhaStatus linha;
        linha.arquivo = ctx.NomeArquivo;
        linha.descricao = QString::number(ctx.CodigoArquivo) + u'-' + ctx.DescricaoArquivo;
        linha.imagem = ImagemStatus::SendoPreenchido;
        m_status.push_back(linha);
        m_observador.statusCriado(int(m_status.size()) - 1, linha);
        m_observador.processaPendentes();
        // Removing the file and then opening it for writing leaves an empty file. A due file with
        // no rows therefore still exists, with zero lines.
        QFile::remove(caminho);
        QFile vazio(caminho);
        if (!vazio.open(QIODevice::WriteOnly))
            throw ErroExecucao(vazio.errorString(), caminho, QStringLiteral("Criando ") + caminho);
        ctx.StatusArquivo = kStatusOk;
        m_observador.redesenha();
        return;
    }
    if (m_status.isEmpty())
        return;
    completaStatus();
}

void Motor::completaStatus()
{
    LinhaStatus &linha = m_status.last();
    const QString caminho = CaminhoArquivo();
    if (ctx.StatusArquivo == kStatusSemInformacao) {
        QFile::remove(caminho);
        linha.imagem = ImagemStatus::NenhumaInformacao;
        linha.linhas = QStringLiteral("-");
    } else {
        // A file with errors shows 1 line whatever it holds.
        const int n = ctx.StatusArquivo == kStatusComErros ? 1 : ContaLinhas(caminho);
        // A count below 1 leaves lines, date, size and path empty and keeps the file. Otherwise
        // the row gets the count, today's date, the size in Kb and the full path.
        if (n < 1) {
            linha.imagem = ImagemStatus::NenhumaInformacao;
        } else {
            linha.linhas = QString::number(n);
            linha.data = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
            linha.tamanho = TamanhoEmKb(caminho);
            linha.caminho = caminho;
            linha.imagem = ctx.StatusArquivo == kStatusComErros ? ImagemStatus::DadosIncorretos
                                                                : ImagemStatus::ComSucesso;
        }
    }
    m_observador.statusConcluido(int(m_status.size()) - 1, linha);
}

QString Motor::CampoValor(const QString &coluna) const
{
    return FormataValor(2, m_cdsAux.numero(coluna));
}

Conjunto Motor::Consulta(const QString &sql, const QVariantList &parametros) const
{
    // Returns a separate result, so m_cdsAux and its current row stay where they were.
    return Conjunto::Abre(m_banco, sql, parametros, QStringLiteral("Gerando o arquivo ") + ctx.NomeArquivo);
}

LinhaSim &LinhaSim::texto(const QString &valor, int largura)
{
    // Each builder appends one field and returns the line itself, so calls can be chained. str
    // joins the fields with the separator taken from the context at construction.
    m_campos << FormataCampo(valor, largura);
    return *this;
}

LinhaSim &LinhaSim::zeros(const QString &valor, int largura)
{
    m_campos << FormataCampo(ZeroEsquerda(largura, valor), largura);
    return *this;
}

LinhaSim &LinhaSim::zerosSemAspas(const QString &valor, int largura)
{
    m_campos << ZeroEsquerda(largura, valor);
    return *this;
}

LinhaSim &LinhaSim::valor(double v)
{
    m_campos << FormataValor(2, v);
    return *this;
}

LinhaSim &LinhaSim::data(const QDate &d)
{
    m_campos << FormataData(d);
    return *this;
}

LinhaSim &LinhaSim::bruto(const QString &v)
{
    m_campos << v;
    return *this;
}

} // namespace tcmce
