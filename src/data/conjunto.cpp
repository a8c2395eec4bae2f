/*
 * Conjunto copies every row of a query into memory when Abre runs; after that, a cursor m_atual
 * selects the row the readers see. Every reader goes through celula, which finds the column by
 * name, ignoring case. It throws when the name is unknown or the cursor is past the last row.
 * ordena and filtra rearrange the copied rows and put the cursor back on the first one.
 */
#include "data/conjunto.h"

#include "data/erros.h"

#include <QDateTime>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <algorithm>

namespace tcmce {

Conjunto::Conjunto(QStringList campos, QVector<QVector<QVariant>> linhas)
    : m_campos(std::move(campos)), m_linhas(std::move(linhas))
{
}

Conjunto Conjunto::Abre(const QSqlDatabase &banco, const QString &sql, const QVariantList &parametros,
                        const QString &contexto)
{
    QSqlQuery consulta(banco);
    consulta.setForwardOnly(true);
    // Money and NUMERIC columns come back as doubles, never through their text.
    consulta.setNumericalPrecisionPolicy(QSql::LowPrecisionDouble);
    if (!consulta.prepare(sql))
        throw ErroExecucao(consulta.lastError().text(), sql, contexto);
    // Values are bound by position, in the order of the ? markers in sql.
    for (const QVariant &p : parametros)
        consulta.addBindValue(p);
    if (!consulta.exec())
        throw ErroExecucao(consulta.lastError().text(), sql, contexto);

    const QSqlRecord registro = consulta.record();
    QStringList campos;
    for (int i = 0; i < registro.count(); ++i)
        campos << registro.fieldName(i);

    QVector<QVector<QVariant>> linhas;
    while (consulta.next()) {
        QVector<QVariant> linha(registro.count());
        for (int i = 0; i < registro.count(); ++i)
            linha[i] = consulta.value(i);
        linhas.push_back(std::move(linha));
    }
    // next() also returns false when a fetch fails, so the error is checked after the loop; a
    // partly read result throws instead of returning the rows read so far.
    if (consulta.lastError().isValid())
        throw ErroExecucao(consulta.lastError().text(), sql, contexto);
    return Conjunto(std::move(campos), std::move(linhas));
}

int Conjunto::indice(const QString &campo) const
{
    for (int i = 0; i < m_campos.size(); ++i)
        if (m_campos.at(i).compare(campo, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

const QVariant &Conjunto::celula(const QString &campo) const
{
    const int i = indice(campo);
    if (i < 0)
        throw ErroExecucao(QStringLiteral("Campo não encontrado no resultado: ") + campo);
    if (fim())
        throw ErroExecucao(QStringLiteral("Leitura além do último registro: ") + campo);
    // The reference points into m_linhas and holds only until ordena or filtra replaces the rows.
    return m_linhas.at(m_atual).at(i);
}

QVariant Conjunto::valor(const QString &campo) const
{
    return celula(campo);
}

bool Conjunto::nulo(const QString &campo) const
{
    return celula(campo).isNull();
}

QString Conjunto::texto(const QString &campo) const
{
    return TextoDeValor(celula(campo));
}

double Conjunto::numero(const QString &campo) const
{
    const QVariant &v = celula(campo);
    if (v.isNull())
        return 0.0;
    if (v.typeId() == QMetaType::QString)
        return v.toString().trimmed().toDouble();
    return v.toDouble();
}

QDate Conjunto::data(const QString &campo) const
{
    const QVariant &v = celula(campo);
    if (v.isNull())
        return {};
    // Timestamp columns give only their date part; the time is dropped.
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime().date();
    return v.toDate();
}

namespace {
bool Menor(const QVariant &a, const QVariant &b)
{
    // A null orders before any non-null value, and two nulls count as equal.
    if (a.isNull() || b.isNull())
        return a.isNull() && !b.isNull();
    return QVariant::compare(a, b) == QPartialOrdering::Less;
}
} // namespace

void Conjunto::ordena(const QStringList &campos, bool descendente)
{
    QVector<int> indices;
    for (const QString &c : campos)
        if (const int i = indice(c); i >= 0)
            indices << i;
    std::stable_sort(m_linhas.begin(), m_linhas.end(),
                     [&](const QVector<QVariant> &a, const QVector<QVariant> &b) {
                         for (int i : indices) {
                             // Example: values null, 1, 2 sort as null, 1, 2 ascending and 2, 1,
                             // null descending. Names in campos that are not in the result are
                             // ignored.
                             if (Menor(a.at(i), b.at(i)))
                                 return !descendente;
                             if (Menor(b.at(i), a.at(i)))
                                 return descendente;
                         }
                         return false;
                     });
    m_atual = 0;
}

void Conjunto::filtra(const std::function<bool(const Conjunto &)> &manter)
{
    QVector<QVector<QVariant>> mantidas;
    // The cursor walks every row so that the predicate can read the current row through valor,
    // texto and the other readers.
    for (m_atual = 0; m_atual < quantidade(); ++m_atual)
        if (manter(*this))
            mantidas.push_back(m_linhas.at(m_atual));
    m_linhas = std::move(mantidas);
    m_atual = 0;
}

QString TextoDeValor(const QVariant &valor)
{
    if (valor.isNull())
        return {};
    switch (valor.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float: {
        // Plain decimal notation; trailing zeros of the fraction dropped.
        QString t = QString::number(valor.toDouble(), 'f', 6);
        // Example: 3.0 becomes 3.000000, then 3. and then 3, and 1234.5 comes out as 1234.5. The
        // contains test keeps the zeros of 10, and values are rounded to six decimals.
        while (t.contains(u'.') && (t.endsWith(u'0') || t.endsWith(u'.')))
            t.chop(1);
        return t;
    }
    case QMetaType::QDate:
        return valor.toDate().toString(QStringLiteral("yyyy-MM-dd"));
    case QMetaType::QDateTime:
        return valor.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    default:
        return valor.toString();
    }
}

} // namespace tcmce
