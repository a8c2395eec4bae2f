#pragma once
// In-memory result set: the rows of one query, read once from a forward-only
// QSqlQuery, walked with first/next/eof and read by field name (case-insensitive).

#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <functional>

namespace tcmce {

class Conjunto {
public:
    Conjunto() = default;
    Conjunto(QStringList campos, QVector<QVector<QVariant>> linhas);

    // Runs the statement with its bound values and reads every row.
    // Throws ErroExecucao with the driver's text on failure.
    static Conjunto Abre(const QSqlDatabase &banco, const QString &sql, const QVariantList &parametros = {},
                         const QString &contexto = {});

    int quantidade() const { return int(m_linhas.size()); }
    bool vazio() const { return m_linhas.isEmpty(); }
    const QStringList &campos() const { return m_campos; }
    bool temCampo(const QString &campo) const { return indice(campo) >= 0; }

    void primeiro() { m_atual = 0; }
    void proximo()
    {
        if (m_atual < quantidade())
            ++m_atual;
    }
    bool fim() const { return m_atual >= quantidade(); }
    int posicao() const { return m_atual; }

    // Values of the current row. A missing field throws ErroExecucao.
    QVariant valor(const QString &campo) const;
    bool nulo(const QString &campo) const;
    // Text as stored; null reads as empty; numbers never in exponent form.
    QString texto(const QString &campo) const;
    // Null reads as 0.
    double numero(const QString &campo) const;
    QDate data(const QString &campo) const;

    // Stable sort by the given fields; descending flips every field.
    void ordena(const QStringList &campos, bool descendente = false);
    void filtra(const std::function<bool(const Conjunto &)> &manter);

private:
    int indice(const QString &campo) const;
    const QVariant &celula(const QString &campo) const;

    QStringList m_campos;
    QVector<QVector<QVariant>> m_linhas;
    int m_atual = 0;
};

// Text of a value read from the database: numbers in plain decimal notation, dates as
// yyyy-MM-dd, null as empty.
QString TextoDeValor(const QVariant &valor);

} // namespace tcmce
