/*
 * Runs the walk that every generated file shares. GeraArquivo starts the file through the Motor
 * and lets the file set context values. It then opens the file's query, writes one line per row
 * through the file's callback and finishes the file. RegistraErro and LinhaComAnoOrcamento supply
 * the error log and the leading fields of a line.
 */
#include "generators/comum.h"

using namespace Qt::StringLiterals;

namespace tcmce {

void GeraArquivo(Motor &m, const ArquivoSim &arquivo)
{
    // When IniciaArquivo refuses the file, nothing else runs, not even FinalizaArquivo.
    if (!m.IniciaArquivo(arquivo.codigo))
        return;
    // Runs before consulta, since the query reads the same context.
    if (arquivo.preparaContexto)
        arquivo.preparaContexto(m.ctx);
    m.AbreConsulta(arquivo.consulta(m.ctx));
    Conjunto &q = m.cdsAux();
    if (q.vazio()) {
        // An empty result gives status "3", unless the file has a remedy; then it is logged as a
        // missing obligatory file and RegistraErro sets "0".
        if (arquivo.solucaoSemRegistro.isEmpty())
            m.ctx.StatusArquivo = u"3"_s;
        else
            RegistraErro(m, 0, u"ARQUIVO OBRIGATÓRIO"_s,
                         u"ARQUIVO OBRIGATÓRIO E NÃO ESTA PRESENTE NESTA GERAÇÃO."_s, u"SEM REGISTRO"_s,
                         arquivo.solucaoSemRegistro.toString());
    } else {
        m.IniciaRegistros();
        while (!q.fim()) {
            arquivo.escreveLinha(m);
            m.ProximoRegistro();
        }
        // Written only when rows exist, after the last line.
        m.ESCREVE_OFICIO(1, QString(), 0);
    }
    m.FinalizaArquivo();
}

LinhaSim LinhaComAnoOrcamento(const Motor &m)
{
    LinhaSim linha(m.ctx);
    linha.texto(QString::number(m.ctx.CodigoArquivo), 3)
        .texto(m.ctx.Municipio, 3)
        .bruto(m.ctx.ExercicioOrcamento());
    return linha;
}

void RegistraErro(Motor &m, int coluna, const QString &id, const QString &erro, const QString &valorCampo,
                  const QString &solucao)
{
    m.ESCREVE_ERRO(coluna, id, erro, valorCampo, solucao);
    // One logged error marks the whole file "0"; nothing here sets it back.
    m.ctx.StatusArquivo = u"0"_s;
}

} // namespace tcmce
