#pragma once
// One click on "Gerar Arquivos": check the choices, fix the run-wide state, call the
// generators of the ticked groups in catalogue order, collect the label data and say
// how it went.

#include "engine/contexto.h"
#include "engine/escolhas.h"
#include "engine/motor.h"
#include "engine/observador.h"
#include "engine/tabelas.h"

#include <QSqlDatabase>
#include <QString>
#include <QVector>

namespace tcmce {

enum class Desfecho {
    Recusada,    // a check refused the choices; nothing was written
    SemArquivos, // "Nenhum Arquivo para Ser Exportado....!"
    Sucesso,     // "Arquivos Gerados Com Sucesso!"
    ComErros,    // errors logged
    Abandonada,  // cancelled, unknown code, missing court codes, database or file error
};

struct ResultadoGeracao {
    Desfecho desfecho = Desfecho::Recusada;
    int totalErros = 0;
    QString erro;            // the database or file error that ended the run
    QVector<int> semGerador; // due files this build has no generator for
};

using LocalizaGerador = Gerador (*)(int codigo);

class Geracao {
public:
    // caminhoParametros: TCMCEPARAM.ini in the year's data folder.
    Geracao(QSqlDatabase banco, QString pastaPrograma, QString caminhoParametros, LocalizaGerador geradores,
            ObservadorGeracao &observador);

    // Exercicio from CADCLI "mexer" (what the window does when it is shown).
    void LeExercicio();

    // The whole run. `escolhas` may be completed (kind "X" when none was chosen).
    ResultadoGeracao Executa(EscolhasGeracao &escolhas);

    // Cancel button: seen at the end of the current file.
    void Cancela() { ctx.Cancelado = true; }

    ContextoGeracao ctx;
    TotaisEntreArquivos totais;
    TabelasTrabalho tabelas;
    const QVector<LinhaStatus> &status() const { return m_status; }

private:
    bool Verifica(EscolhasGeracao &escolhas);
    bool Recusa(const QString &texto, Controle controle, TipoMensagem tipo = TipoMensagem::Informacao,
                const QString &titulo = QStringLiteral("Atenção"));
    bool PreparaPasta();
    bool PreparaEntidades(const EscolhasGeracao &escolhas);
    void IncluiEntidade(const QString &codigo, const QString &nome);
    void ChamaGeradores(Motor &motor, const EscolhasGeracao &escolhas, ResultadoGeracao &resultado);
    void ChamaGerador(Motor &motor, int codigo, ResultadoGeracao &resultado);
    void GravaEtiqueta(const EscolhasGeracao &escolhas);
    void Finaliza(ResultadoGeracao &resultado);
    int TamanhoDaExecucao(const EscolhasGeracao &escolhas) const;

    QSqlDatabase m_banco;
    QString m_caminhoParametros;
    LocalizaGerador m_geradores;
    ObservadorGeracao &m_observador;
    QVector<LinhaStatus> m_status;
};

} // namespace tcmce
