#pragma once
// The record-walking operations every generator uses: start a file, open its query,
// walk the rows, write lines, log errors, add its cover-letter row, finish it.

#include "data/conjunto.h"
#include "engine/contexto.h"
#include "engine/observador.h"
#include "engine/tabelas.h"

#include <QFile>
#include <QSet>
#include <QSqlDatabase>
#include <QVector>
#include <memory>

namespace tcmce {

// Thrown by FinalizaArquivo (cancel) and IniciaArquivo (unknown code): the run is
// abandoned silently, after its message.
struct GeracaoAbandonada {};

class Motor;
// A generator writes one SIM file through the engine.
using Gerador = void (*)(Motor &);

class Motor {
public:
    Motor(ContextoGeracao &ctx, TotaisEntreArquivos &totais, TabelasTrabalho &tabelas,
          ObservadorGeracao &observador, QSqlDatabase banco);
    ~Motor();

    ContextoGeracao &ctx;
    TotaisEntreArquivos &totais;
    TabelasTrabalho &tabelas;

    // Choices that decide whether a file is due.
    QChar TipoEnvio = u'X';
    QSet<int> ArquivosDesmarcados;

    bool IniciaArquivo(int codigo);
    // The due rule alone, without touching anything (responsibility, kind, file list).
    bool ArquivoDevido(int codigo) const;
    bool ArquivoMarcado() const;
    void AbreConsulta(const QString &sql);
    Conjunto &cdsAux() { return m_cdsAux; }
    void IniciaRegistros();
    void GravaLinha(const QString &linha);
    void ProximoRegistro();
    void FinalizaArquivo();

    void ESCREVE_ERRO(int ColunaARQ, const QString &ID, const QString &Erro, const QString &ValorCampo,
                      const QString &Solucao);
    void ValidaTamanhoMinimo(int ColunaARQ, const QString &rotulo, const QString &valor);
    void CarregaGestor(const QString &tipo);
    void ESCREVE_OFICIO(int ordem, const QString &obs, double valor);
    void ESCREVE_ESTATUS();

    // FormataValor(2, column of the current row); null reads as 0.
    QString CampoValor(const QString &coluna) const;

    // Queries outside cdsAux (generators that look something up).
    Conjunto Consulta(const QString &sql, const QVariantList &parametros = {}) const;

    const QVector<LinhaStatus> &status() const { return m_status; }
    int posicaoArquivo() const { return m_posicaoArquivo; }
    int posicaoGeral() const { return m_posicaoGeral; }
    void defineMaximoGeral(int maximo);
    ObservadorGeracao &observador() { return m_observador; }
    QString CaminhoArquivo() const { return ctx.PastaDestino + ctx.NomeArquivo; }

private:
    void completaStatus();

    ObservadorGeracao &m_observador;
    QSqlDatabase m_banco;
    Conjunto m_cdsAux;
    std::unique_ptr<QFile> m_arquivo;
    QVector<LinhaStatus> m_status;
    int m_posicaoArquivo = 0;
    int m_maximoArquivo = 0;
    int m_posicaoGeral = 0;
    int m_maximoGeral = 0;
};

// One SIM line, fields joined by the run's separator, none at the end.
class LinhaSim {
public:
    explicit LinhaSim(const ContextoGeracao &ctx) : m_sep(ctx.Separador) {}

    LinhaSim &texto(const QString &valor, int largura);         // FormataCampo
    LinhaSim &zeros(const QString &valor, int largura);         // ZeroEsquerda + FormataCampo
    LinhaSim &zerosSemAspas(const QString &valor, int largura); // ZeroEsquerda alone
    LinhaSim &valor(double v);                                  // FormataValor(2)
    LinhaSim &data(const QDate &d);                             // FormataData
    LinhaSim &bruto(const QString &v);                          // as is

    QString str() const { return m_campos.join(m_sep); }
    operator QString() const { return str(); }

private:
    QString m_sep;
    QStringList m_campos;
};

} // namespace tcmce
