#pragma once
// How the engine talks to the person. The generation window implements it with
// widgets, the command line with text, the tests with a recorder. The engine never
// decides how anything looks.

#include "common/mensagem.h"

#include <QString>

namespace tcmce {

enum class ImagemStatus {
    DadosIncorretos = 0,
    ComSucesso = 1,
    SendoPreenchido = 2,
    NenhumaInformacao = 3,
    Advertencia = 4
};

// The caption of each image in the status list's legend.
QString LegendaDoStatus(ImagemStatus imagem);

struct LinhaStatus {
    QString arquivo;   // "Arquivo Gerado": NomeArquivo
    QString descricao; // "Descrição do Arquivo": code + "-" + description
    QString linhas;    // "Linhas" ("-" for no information)
    QString data;      // "Data" dd/mm/yyyy
    QString tamanho;   // "Tamanho" e.g. "0,5 Kb"
    QString caminho;   // "Arquivo Salvo em..."
    ImagemStatus imagem = ImagemStatus::SendoPreenchido;
};

// Controls a refused check puts the focus on.
enum class Controle { Nenhum, Referencia, Responsavel, Entidade, Pasta };

class ObservadorGeracao {
public:
    virtual ~ObservadorGeracao() = default;

    virtual void statusCriado(int indice, const LinhaStatus &linha) = 0;
    virtual void statusConcluido(int indice, const LinhaStatus &linha) = 0;
    virtual void statusLimpo() {}
    virtual void arquivoAtual(const QString &rotulo) = 0; // "" empties the label
    virtual void progressoArquivo(int posicao, int maximo) = 0;
    virtual void progressoGeral(int posicao, int maximo) = 0;
    virtual void errosContados(int total, const QString &texto) = 0;
    virtual void consultaAberta(const QString &textoMemo) { (void)textoMemo; }
    virtual void memoSqlLimpo() {}
    virtual void mensagem(const CaixaMensagem &caixa) = 0;
    virtual void foco(Controle controle) { (void)controle; }
    // Where a click on "Cancelar" is seen.
    virtual void processaPendentes() {}
    virtual void redesenha() {}
    // The run logged errors, or was cancelled: show the "Log de Erros" tab and
    // the "Imprimir Erros" button.
    virtual void logErrosDisponivel() {}
};

} // namespace tcmce
