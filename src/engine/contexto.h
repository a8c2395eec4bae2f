#pragma once
// Run-wide state of one generation run, owned by the run, read by every generator.

#include <QString>

namespace tcmce {

struct ContextoGeracao {
    QString Separador = QStringLiteral(",");
    QString Exercicio;           // fiscal year, four digits (CADCLI.mexer)
    QString Municipio;           // court code of the municipality (edMunicipio)
    int Referencia = -1;         // 0 = "00" budget, 1..12 months
    int Responsavel = -1;        // 0 PR, 1 CA, 2 UG
    QString DataInicial;         // '01.mm.yyyy'
    QString DataFinal;           // 'dd.mm.yyyy'
    QString AnoMesReferencia;    // yyyymm
    QString AnoMesInicial;       // Exercicio + "01"
    QString DataInicioExercicio; // Exercicio + "0101"
    QString PastaDestino;        // output folder, ends with a separator
    QString ListaEmpresas;       // "1,2,3": validated numbers only
    QString FiltroExtra;
    QString TipoBalancete;
    QString NumeroLote;

    int CodigoArquivo = 0;
    QString DescricaoArquivo;
    QString NomeArquivo;
    QString StatusArquivo; // "2" filling, "1" written, "0" with errors, "3" no information

    QString UltimaLinha;
    int Sequencial = 0;
    double TotalArquivo = 0;
    double TotalArquivo2 = 0;
    double TotalArquivo3 = 0;

    QString GestorNome, GestorCPF, GestorIngresso, GestorVinculo, GestorNomeacao;

    bool HouveRegistros = false;
    int TotalErros = 0;
    bool Cancelado = false;

    // "PR", "CA" or "UG"
    QString SiglaResponsavel() const;
    // Budget year as the BAS/ORC lines lead with it: Exercicio + "00".
    QString ExercicioOrcamento() const { return Exercicio + QStringLiteral("00"); }
};

// Totals that pass from an earlier file to a later one; they live as long as the
// process (or the window), not the run: a later file compares with the value left
// by the last time the earlier file ran.
struct TotaisEntreArquivos {
    double SomaReceitaBalancete = 0; // 301 -> 401
    double SomaPagoBalancete = 0;    // 302 -> 604
    double SomaLiquidacaoFolha = 0;  // 612 -> 958
};

} // namespace tcmce
