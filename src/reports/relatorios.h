#pragma once
// The three printouts of a remittance: cover letter, disk labels and error report.
// Content is built from the work tables apart from its rendering; rendering paints on
// any paged device (a printer from the preview, or a PDF file).

#include "data/tabelalocal.h"

#include <QDate>
#include <QString>
#include <memory>

class QPagedPaintDevice;
class QSqlDatabase;

namespace tcmce {

// The CADCLI row fields the printouts use.
struct DadosCliente {
    QString CID, CLNT1, PRE, ENDERE, CGC;
    QString MEXER; // fiscal year
};

// The single CADCLI row; all empty when there is none. Throws ErroExecucao.
DadosCliente LeDadosCliente(const QSqlDatabase &banco);

// Fixed texts of the cover letter, kept as settings ("TCMCEPARAM.ini", section
// "TCMCE"), with placeholders until the person fills them in.
struct ConfiguracaoOficio {
    QString tituloPresidente; // "Conselheiro Presidente"
    QString presidente;
    QString enderecoTribunal;
    QString prefeito; // empty: CADCLI.PRE
};
ConfiguracaoOficio LeConfiguracaoOficio(const QString &caminhoParametros);

class Relatorio {
public:
    virtual ~Relatorio() = default;
    // Paints every page on the device (a QPrinter or a QPdfWriter), A4 portrait. Throws
    // ErroExecucao when the device cannot be painted on.
    virtual void desenha(QPagedPaintDevice &destino) const = 0;
    // The text the pages hold, page by page, in reading order (tests, previews).
    virtual QStringList textoDasPaginas() const = 0;
};

std::unique_ptr<Relatorio> RelOficio(const TabelaLocal &oficio, const TabelaLocal &entidades,
                                     const DadosCliente &cliente, const ConfiguracaoOficio &config,
                                     const QDate &hoje);
std::unique_ptr<Relatorio> RelEtiqueta(const TabelaLocal &etiqueta);
std::unique_ptr<Relatorio> RelErros(const TabelaLocal &log, const DadosCliente &cliente,
                                    const QString &exercicio);

// Throws ErroExecucao when the file cannot be written.
void GravaPdf(const Relatorio &relatorio, const QString &caminho);

} // namespace tcmce
