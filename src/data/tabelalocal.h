#pragma once
// Local table files (work files of the generation window, code tables): a small
// typed table kept in memory and saved/loaded as a client-dataset XML data packet
// (DATAPACKET/METADATA/ROWDATA), the format the earlier tool left on users' disks.

#include <QString>
#include <QVariant>
#include <QVector>

namespace tcmce {

enum class TipoCampo { Texto, Inteiro, Moeda, Memo, Data, Numero };

struct DefCampo {
    QString nome;
    TipoCampo tipo = TipoCampo::Texto;
    int tamanho = 0;
};

class TabelaLocal {
public:
    TabelaLocal() = default;
    explicit TabelaLocal(QVector<DefCampo> campos);

    const QVector<DefCampo> &campos() const { return m_campos; }
    int indice(const QString &campo) const;
    int quantidade() const { return int(m_linhas.size()); }
    void limpa() { m_linhas.clear(); }

    // Values in field order; texts longer than the field are cut to its size.
    void adiciona(const QVariantList &valores);
    QVariant valor(int linha, const QString &campo) const;
    const QVariantList &linha(int i) const { return m_linhas.at(i); }

    // Stable sort by fields, ascending.
    void ordena(const QStringList &campos);

    // Throws ErroExecucao when the file cannot be written or read.
    void salva(const QString &caminho) const;
    void carrega(const QString &caminho);

private:
    QVector<DefCampo> m_campos;
    QVector<QVariantList> m_linhas;
};

} // namespace tcmce
