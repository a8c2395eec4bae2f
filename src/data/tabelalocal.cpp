/*
 * TabelaLocal keeps typed rows in memory and writes or reads them as an XML data packet. A FIELDS
 * list gives each column's name, type code and width. ROWDATA holds one ROW element per row, whose
 * attributes are the non-null values named after their fields. kTipos maps each TipoCampo to its
 * fieldtype and optional SUBTYPE in both directions. TextoXml and ValorXml convert values to and
 * from the attribute text, and nulls stay null across salva and carrega because they are left out.
 */
#include "data/tabelalocal.h"

#include "data/erros.h"

#include <QDate>
#include <QFile>
#include <QSaveFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <algorithm>

namespace tcmce {

namespace {

struct NomeTipo {
    TipoCampo tipo;
    const char *fieldtype;
    const char *subtype;
};

// Moeda and Numero share r8, and only SUBTYPE Money tells them apart.
constexpr NomeTipo kTipos[] = {
    {TipoCampo::Texto, "string", nullptr}, {TipoCampo::Inteiro, "i4", nullptr},
    {TipoCampo::Moeda, "r8", "Money"},     {TipoCampo::Memo, "bin.hex", "Text"},
    {TipoCampo::Data, "date", nullptr},    {TipoCampo::Numero, "r8", nullptr},
};

const NomeTipo &DoTipo(TipoCampo tipo)
{
    // The result of find_if is dereferenced directly, so tipo must be one of the six types listed
    // in kTipos.
    return *std::find_if(std::begin(kTipos), std::end(kTipos),
                         [tipo](const NomeTipo &n) { return n.tipo == tipo; });
}

TipoCampo TipoDoNome(const QString &fieldtype, const QString &subtype)
{
    for (const NomeTipo &n : kTipos)
        if (fieldtype == QLatin1String(n.fieldtype) && subtype == QLatin1String(n.subtype ? n.subtype : ""))
            return n.tipo;
    return fieldtype == QLatin1String("r8") ? TipoCampo::Numero : TipoCampo::Texto;
}

QString TextoXml(const QVariant &v, TipoCampo tipo)
{
    switch (tipo) {
    case TipoCampo::Data:
        return v.toDate().toString(QStringLiteral("yyyyMMdd"));
    case TipoCampo::Moeda:
    case TipoCampo::Numero:
        // Seventeen significant digits, so the double that ValorXml reads back is the same value.
        return QString::number(v.toDouble(), 'g', 17);
    case TipoCampo::Inteiro:
        return QString::number(v.toLongLong());
    default:
        return v.toString();
    }
}

QVariant ValorXml(const QString &t, TipoCampo tipo)
{
    switch (tipo) {
    case TipoCampo::Data:
        // A text not in yyyyMMdd form gives an invalid QDate, and a number that does not parse
        // gives 0.
        return QDate::fromString(t, QStringLiteral("yyyyMMdd"));
    case TipoCampo::Moeda:
    case TipoCampo::Numero:
        return t.toDouble();
    case TipoCampo::Inteiro:
        return t.toLongLong();
    default:
        return t;
    }
}

} // namespace

TabelaLocal::TabelaLocal(QVector<DefCampo> campos) : m_campos(std::move(campos)) {}

int TabelaLocal::indice(const QString &campo) const
{
    for (int i = 0; i < m_campos.size(); ++i)
        if (m_campos.at(i).nome.compare(campo, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

void TabelaLocal::adiciona(const QVariantList &valores)
{
    QVariantList linha;
    for (int i = 0; i < m_campos.size(); ++i) {
        // Missing trailing values become null and extra ones are ignored, so every row holds one
        // value per field.
        QVariant v = i < valores.size() ? valores.at(i) : QVariant();
        const DefCampo &c = m_campos.at(i);
        // Example: a Texto field with tamanho 3 stores ABCDE as ABC; a non-text value in such a
        // field is stored as its truncated text.
        if (c.tipo == TipoCampo::Texto && c.tamanho > 0 && !v.isNull())
            v = v.toString().left(c.tamanho);
        linha << v;
    }
    m_linhas.push_back(std::move(linha));
}

QVariant TabelaLocal::valor(int linha, const QString &campo) const
{
    const int i = indice(campo);
    // An unknown field reads as a null QVariant.
    return i < 0 ? QVariant() : m_linhas.at(linha).at(i);
}

void TabelaLocal::ordena(const QStringList &campos)
{
    QVector<int> indices;
    for (const QString &c : campos)
        if (const int i = indice(c); i >= 0)
            indices << i;
    std::stable_sort(m_linhas.begin(), m_linhas.end(), [&](const QVariantList &a, const QVariantList &b) {
        for (int i : indices) {
            // Pairs that QVariant::compare reports as unordered, such as values of different
            // types, count as equal on this field and are decided by the next one.
            const auto ordem = QVariant::compare(a.at(i), b.at(i));
            if (ordem == QPartialOrdering::Less)
                return true;
            if (ordem == QPartialOrdering::Greater)
                return false;
        }
        return false;
    });
}

void TabelaLocal::salva(const QString &caminho) const
{
    // QSaveFile writes to a temporary file and replaces caminho only at commit, so a failure
    // leaves any earlier file as it was.
    QSaveFile arquivo(caminho);
    if (!arquivo.open(QIODevice::WriteOnly))
        throw ErroExecucao(arquivo.errorString(), caminho, QStringLiteral("Gravando ") + caminho);
    QXmlStreamWriter xml(&arquivo);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("DATAPACKET"));
    xml.writeAttribute(QStringLiteral("Version"), QStringLiteral("2.0"));
    xml.writeStartElement(QStringLiteral("METADATA"));
    xml.writeStartElement(QStringLiteral("FIELDS"));
    for (const DefCampo &c : m_campos) {
        const NomeTipo &n = DoTipo(c.tipo);
        xml.writeEmptyElement(QStringLiteral("FIELD"));
        xml.writeAttribute(QStringLiteral("attrname"), c.nome);
        xml.writeAttribute(QStringLiteral("fieldtype"), QLatin1String(n.fieldtype));
        if (n.subtype)
            xml.writeAttribute(QStringLiteral("SUBTYPE"), QLatin1String(n.subtype));
        if (c.tamanho > 0)
            xml.writeAttribute(QStringLiteral("WIDTH"), QString::number(c.tamanho));
    }
    xml.writeEndElement(); // FIELDS
    xml.writeEmptyElement(QStringLiteral("PARAMS"));
    xml.writeEndElement(); // METADATA
    xml.writeStartElement(QStringLiteral("ROWDATA"));
    for (const QVariantList &linha : m_linhas) {
        xml.writeEmptyElement(QStringLiteral("ROW"));
        for (int i = 0; i < m_campos.size(); ++i)
            if (!linha.at(i).isNull())
                xml.writeAttribute(m_campos.at(i).nome, TextoXml(linha.at(i), m_campos.at(i).tipo));
    }
    xml.writeEndElement(); // ROWDATA
    xml.writeEndElement(); // DATAPACKET
    xml.writeEndDocument();
    if (!arquivo.commit())
        throw ErroExecucao(arquivo.errorString(), caminho, QStringLiteral("Gravando ") + caminho);
}

void TabelaLocal::carrega(const QString &caminho)
{
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly))
        throw ErroExecucao(arquivo.errorString(), caminho, QStringLiteral("Lendo ") + caminho);
    QXmlStreamReader xml(&arquivo);
    QVector<DefCampo> campos;
    QVector<QVariantList> linhas;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto a = xml.attributes();
        if (xml.name() == QLatin1String("FIELD")) {
            // A missing WIDTH reads as 0, which salva treats as no width.
            campos.push_back({a.value(QStringLiteral("attrname")).toString(),
                              TipoDoNome(a.value(QStringLiteral("fieldtype")).toString(),
                                         a.value(QStringLiteral("SUBTYPE")).toString()),
                              a.value(QStringLiteral("WIDTH")).toInt()});
        } else if (xml.name() == QLatin1String("ROW")) {
            QVariantList linha;
            // Each ROW is built from the FIELD elements read so far, so the metadata must come
            // before the rows. Attribute names must match the field names exactly, case included.
            for (const DefCampo &c : campos)
                linha << (a.hasAttribute(c.nome) ? ValorXml(a.value(c.nome).toString(), c.tipo) : QVariant());
            linhas.push_back(std::move(linha));
        }
    }
    if (xml.hasError())
        throw ErroExecucao(xml.errorString(), caminho, QStringLiteral("Lendo ") + caminho);
    // The table changes only after the whole file has parsed; on an XML error it throws and the
    // old fields and rows stay.
    m_campos = std::move(campos);
    m_linhas = std::move(linhas);
}

} // namespace tcmce
