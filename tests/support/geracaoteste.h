#pragma once
// A generation engine ready for one generator on a test database: context filled as a
// run would fill it, an observer that records everything, output in a temporary folder.

#include "engine/motor.h"
#include "engine/observador.h"
#include "engine/tabelas.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QVector>
#include <functional>

namespace tcmce::teste {

class ObservadorGravador : public ObservadorGeracao {
public:
    QVector<LinhaStatus> criados, concluidos;
    QVector<CaixaMensagem> mensagens;
    QStringList consultas;
    QVector<Controle> focos;
    int pendentes = 0;
    int ultimoTotalErros = 0;
    // Called inside processaPendentes(): lets a test click "Cancelar" mid-run.
    std::function<void()> aoProcessarPendentes;

    void statusCriado(int, const LinhaStatus &l) override { criados.push_back(l); }
    void statusConcluido(int, const LinhaStatus &l) override { concluidos.push_back(l); }
    void arquivoAtual(const QString &) override {}
    void progressoArquivo(int, int) override {}
    void progressoGeral(int, int) override {}
    void errosContados(int total, const QString &) override { ultimoTotalErros = total; }
    void consultaAberta(const QString &texto) override { consultas << texto; }
    void mensagem(const CaixaMensagem &c) override { mensagens.push_back(c); }
    void foco(Controle c) override { focos.push_back(c); }
    void processaPendentes() override
    {
        ++pendentes;
        if (aoProcessarPendentes)
            aoProcessarPendentes();
    }
};

// Context of a run at `referencia` (0 = budget, 1..12) for entities `lista`,
// responsibility 0 PR / 1 CA / 2 UG, municipality "057", year 2012.
struct GeracaoTeste {
    GeracaoTeste(QSqlDatabase banco, int referencia, const QString &lista, int responsavel = 0);

    QTemporaryDir pasta;
    ContextoGeracao ctx;
    TotaisEntreArquivos totais;
    TabelasTrabalho tabelas;
    ObservadorGravador observador;
    Motor motor;

    QString caminho(const QString &nomeArquivo) const { return ctx.PastaDestino + nomeArquivo; }
    // Lines of a written file (CR LF split, Windows-1252 decoded); empty when missing.
    QStringList linhas(const QString &nomeArquivo) const;
    bool existe(const QString &nomeArquivo) const { return QFile::exists(caminho(nomeArquivo)); }
    // Error-log entries as "SEQ|ID|ERRO|CORRIGIR|SOLUCAO" texts, in order.
    QStringList erros() const;
};

} // namespace tcmce::teste
