#include "common/ini.h"

#include "common/cp1252.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

#include <optional>
#include <utility>

namespace tcmce {

namespace {

// The file as lines, with what is needed to write it back the way it was.
struct Conteudo {
    QStringList linhas;
    bool utf8 = false;
    bool marcaUtf8 = false;
    QString quebra = QStringLiteral("\r\n"); // Windows tools write CR LF
};

enum class TipoLinha { Outra, Secao, Chave };

struct Linha {
    TipoLinha tipo = TipoLinha::Outra;
    QString nome;
    QString valor;
};

// Blanks, tabs and other control characters around names and values.
QString apara(QStringView texto)
{
    while (!texto.isEmpty() && texto.front().unicode() <= 32)
        texto = texto.sliced(1);
    while (!texto.isEmpty() && texto.back().unicode() <= 32)
        texto.chop(1);
    return texto.toString();
}

Linha analisa(const QString &texto)
{
    const QString linha = apara(texto);
    if (linha.startsWith(u'[')) {
        const qsizetype fecha = linha.indexOf(u']');
        if (fecha > 0)
            return {TipoLinha::Secao, apara(QStringView(linha).sliced(1, fecha - 1)), {}};
        return {};
    }
    const qsizetype igual = linha.indexOf(u'=');
    if (linha.startsWith(u';') || igual <= 0)
        return {}; // comment, blank or garbage
    const QStringView vista(linha);
    return {TipoLinha::Chave, apara(vista.first(igual)), apara(vista.sliced(igual + 1))};
}

bool mesmoNome(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

bool soAscii(const QByteArray &bytes)
{
    for (char b : bytes) {
        if (static_cast<unsigned char>(b) >= 0x80)
            return false;
    }
    return true;
}

Conteudo decodifica(const QByteArray &bytes)
{
    Conteudo c;
    c.marcaUtf8 = bytes.startsWith("\xEF\xBB\xBF");
    QStringDecoder utf8(QStringDecoder::Utf8); // skips the byte-order mark
    QString texto = utf8(bytes);
    // ASCII files are taken as ANSI, the encoding Windows tools write.
    c.utf8 = !utf8.hasError() && (c.marcaUtf8 || !soAscii(bytes));
    if (!c.utf8) {
        c.marcaUtf8 = false;
        texto = DeCp1252(bytes);
    }
    if (texto.contains(u'\n') && !texto.contains(u"\r\n"))
        c.quebra = QStringLiteral("\n");
    if (texto.endsWith(u'\n'))
        texto.chop(1);
    if (!texto.isEmpty())
        c.linhas = texto.split(u'\n');
    for (QString &linha : c.linhas) {
        if (linha.endsWith(u'\r'))
            linha.chop(1);
    }
    return c;
}

// The file's content; an empty one when it does not exist; nothing when it exists but
// cannot be read.
std::optional<Conteudo> carrega(const QString &caminho)
{
    QFile arquivo(caminho);
    if (!arquivo.exists())
        return Conteudo{};
    if (!arquivo.open(QIODevice::ReadOnly))
        return std::nullopt;
    return decodifica(arquivo.readAll());
}

bool salva(const QString &caminho, const Conteudo &c)
{
    const QString texto = c.linhas.join(c.quebra) + c.quebra;
    QByteArray bytes;
    if (c.utf8) {
        QStringEncoder utf8(QStringEncoder::Utf8);
        bytes = (c.marcaUtf8 ? QByteArray("\xEF\xBB\xBF") : QByteArray()) + QByteArray(utf8(texto));
    } else {
        bytes = ParaCp1252(texto);
    }
    // Written aside and renamed over the old file, so a failure never leaves half a file.
    QSaveFile arquivo(caminho);
    return arquivo.open(QIODevice::WriteOnly) && arquivo.write(bytes) == bytes.size() && arquivo.commit();
}

// Where a section's lines are: [cabecalho + 1, fim).
struct Faixa {
    qsizetype cabecalho = -1;
    qsizetype fim = -1;
};

// The first section of that name, as Windows reads it.
Faixa achaSecao(const QStringList &linhas, const QString &secao)
{
    Faixa f;
    for (qsizetype i = 0; i < linhas.size(); ++i) {
        const Linha l = analisa(linhas.at(i));
        if (l.tipo != TipoLinha::Secao)
            continue;
        if (f.cabecalho >= 0)
            return {f.cabecalho, i};
        if (mesmoNome(l.nome, secao))
            f.cabecalho = i;
    }
    if (f.cabecalho >= 0)
        f.fim = linhas.size();
    return f;
}

qsizetype achaChave(const QStringList &linhas, Faixa f, const QString &chave)
{
    for (qsizetype i = f.cabecalho + 1; i < f.fim; ++i) {
        const Linha l = analisa(linhas.at(i));
        if (l.tipo == TipoLinha::Chave && mesmoNome(l.nome, chave))
            return i;
    }
    return -1;
}

std::optional<QString> valorDe(const QString &caminho, const QString &secao, const QString &chave)
{
    const std::optional<Conteudo> c = carrega(caminho);
    if (!c)
        return std::nullopt;
    const Faixa f = achaSecao(c->linhas, secao);
    const qsizetype i = f.cabecalho < 0 ? -1 : achaChave(c->linhas, f, chave);
    if (i < 0)
        return std::nullopt;
    return analisa(c->linhas.at(i)).valor;
}

// Names and values that would break the file's lines or be read back as something else.
bool podeGravar(const QString &secao, const QString &chave, const QString &valor)
{
    const auto temQuebra = [](const QString &t) { return t.contains(u'\n') || t.contains(u'\r'); };
    const QString nomeChave = apara(chave);
    return !temQuebra(secao) && !temQuebra(chave) && !temQuebra(valor) && !secao.contains(u']') &&
           !nomeChave.isEmpty() && !nomeChave.contains(u'=') && !nomeChave.startsWith(u';') &&
           !nomeChave.startsWith(u'[');
}

void poeValor(QStringList &linhas, const QString &secao, const QString &chave, const QString &valor)
{
    Faixa f = achaSecao(linhas, secao);
    if (f.cabecalho < 0) {
        if (!linhas.isEmpty() && !apara(linhas.last()).isEmpty())
            linhas.append(QString());
        linhas.append(u'[' + secao + u']');
        linhas.append(chave + u'=' + valor);
        return;
    }
    const qsizetype i = achaChave(linhas, f, chave);
    if (i >= 0) {
        linhas[i] = analisa(linhas.at(i)).nome + u'=' + valor; // keeps the key's spelling
        return;
    }
    // After the section's last non-blank line, so blank separators stay before the next.
    qsizetype depois = f.fim;
    while (depois > f.cabecalho + 1 && apara(linhas.at(depois - 1)).isEmpty())
        --depois;
    linhas.insert(depois, chave + u'=' + valor);
}

} // namespace

ArquivoIni::ArquivoIni(QString caminho) : m_caminho(std::move(caminho)) {}

bool ArquivoIni::existe() const
{
    return QFileInfo(m_caminho).isFile();
}

QString ArquivoIni::leTexto(const QString &secao, const QString &chave, const QString &padrao) const
{
    return valorDe(m_caminho, secao, chave).value_or(padrao);
}

int ArquivoIni::leInteiro(const QString &secao, const QString &chave, int padrao) const
{
    bool ok = false;
    const int valor = leTexto(secao, chave).toInt(&ok);
    return ok ? valor : padrao;
}

bool ArquivoIni::leBooleano(const QString &secao, const QString &chave, bool padrao) const
{
    const QString valor = leTexto(secao, chave);
    if (valor == u"1" || mesmoNome(valor, QStringLiteral("true")))
        return true;
    if (valor == u"0" || mesmoNome(valor, QStringLiteral("false")))
        return false;
    return padrao;
}

bool ArquivoIni::temChave(const QString &secao, const QString &chave) const
{
    return valorDe(m_caminho, secao, chave).has_value();
}

bool ArquivoIni::gravaTexto(const QString &secao, const QString &chave, const QString &valor)
{
    if (!podeGravar(secao, chave, valor))
        return false;
    std::optional<Conteudo> c = carrega(m_caminho);
    if (!c)
        return false; // never replace a file we could not read
    poeValor(c->linhas, apara(secao), apara(chave), valor);
    return salva(m_caminho, *c);
}

bool ArquivoIni::gravaInteiro(const QString &secao, const QString &chave, int valor)
{
    return gravaTexto(secao, chave, QString::number(valor));
}

bool ArquivoIni::gravaBooleano(const QString &secao, const QString &chave, bool valor)
{
    return gravaTexto(secao, chave, valor ? QStringLiteral("1") : QStringLiteral("0"));
}

} // namespace tcmce
