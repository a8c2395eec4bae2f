#include "common/formatacao.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace tcmce {

namespace {

// One row of the accent table: every character of `de` becomes `para`.
struct Acento {
    const char16_t *de;
    char16_t para;
};

constexpr Acento kAcentos[] = {
    {u"áâãàäå", u'a'}, {u"ÁÂÃÀÄÅ", u'A'}, {u"éêèë", u'e'}, {u"ÉÊÈË", u'E'}, {u"íîìï", u'i'}, {u"ÍÎÌÏ", u'I'},
    {u"óôõòö", u'o'},  {u"ÓÔÕÒÖ", u'O'},  {u"úûùü", u'u'}, {u"ÚÛÙÜ", u'U'}, {u"ç", u'c'},    {u"Ç", u'C'},
    {u"ñ", u'n'},      {u"Ñ", u'N'},      {u"ýÿ", u'y'},   {u"Ý", u'Y'},
};

QChar semAcento(QChar c)
{
    if (c.unicode() < 0xC0) // every accented letter of the table lies above
        return c;
    for (const Acento &linha : kAcentos) {
        for (const char16_t *p = linha.de; *p; ++p) {
            if (c.unicode() == *p)
                return QChar(linha.para);
        }
    }
    return c;
}

bool caractereAceito(QChar c)
{
    const char16_t u = c.unicode();
    if ((u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'Z'))
        return true;
    return QStringView(u" $%&()-./@\\_").contains(c);
}

bool ehControleOuBranco(QChar c)
{
    return c.unicode() <= 32;
}

// Trims blanks and control characters (codes 0 to 32) at both ends.
QString aparaControles(const QString &texto)
{
    qsizetype inicio = 0;
    qsizetype fim = texto.size();
    while (inicio < fim && ehControleOuBranco(texto.at(inicio)))
        ++inicio;
    while (fim > inicio && ehControleOuBranco(texto.at(fim - 1)))
        --fim;
    return texto.mid(inicio, fim - inicio);
}

// The first n characters; none for n of 0 or less (QString::left returns all for n < 0).
QString primeiros(const QString &texto, int n)
{
    return n <= 0 ? QString() : texto.left(n);
}

QString repete(QChar c, int n)
{
    return n <= 0 ? QString() : QString(n, c);
}

QString semCaractere(QString texto, QChar c)
{
    return texto.remove(c);
}

// The steps shared by FormataCampo and LimpaTexto once the blanked characters are done.
QString normaliza(const QString &texto)
{
    return aparaControles(MaiusculasAscii(TiraAcentos(semCaractere(texto, u'-'))));
}

// Digits of a value rounded to 18 significant digits: `digitos` holds them, the value
// being 0.d1d2...d18 x 10^pontoDecimal.
struct Decimal {
    bool negativo = false;
    QByteArray digitos;
    int pontoDecimal = 0;
};

Decimal dezoitoDigitos(double valor)
{
    char texto[64];
    const auto fim = std::to_chars(texto, texto + sizeof texto, valor, std::chars_format::scientific, 17).ptr;
    const QByteArray escrito(texto, fim - texto); // [-]d.ddddddddddddddddde[+-]xx
    const qsizetype e = escrito.indexOf('e');
    Decimal d;
    d.negativo = escrito.startsWith('-');
    for (char c : escrito.left(e)) {
        if (c >= '0' && c <= '9')
            d.digitos += c;
    }
    d.pontoDecimal = escrito.mid(e + 1).toInt() + 1;
    return d;
}

// Rounds half away from zero at `decimais` places; returns the integer digits of the value
// times 10^decimais (no leading sign).
QByteArray arredondaDigitos(const Decimal &d, int decimais)
{
    const qsizetype mantidos = qsizetype(d.pontoDecimal) + decimais;
    if (mantidos < 0)
        return QByteArray("0");
    QByteArray inteiro = d.digitos.left(mantidos);
    const bool sobe = mantidos < d.digitos.size() && d.digitos.at(mantidos) >= '5';
    inteiro.append(mantidos - inteiro.size(), '0');
    if (sobe) {
        qsizetype i = inteiro.size() - 1;
        for (; i >= 0 && inteiro.at(i) == '9'; --i)
            inteiro[i] = '0';
        if (i >= 0)
            inteiro[i] = char(inteiro.at(i) + 1);
        else
            inteiro.prepend('1');
    }
    return inteiro.isEmpty() ? QByteArray("0") : inteiro;
}

// Walks the mask from its end, putting a '.' into the number wherever the mask has one.
QString insereSeparadores(const QString &mascara, QString numero)
{
    qsizetype lugar = numero.size();
    for (qsizetype i = mascara.size() - 1; i >= 0 && lugar > 0; --i) {
        if (mascara.at(i) == u'.')
            numero.insert(lugar, u'.');
        else
            --lugar;
    }
    return numero;
}

QRegularExpression expressaoDaMascara(const QString &mascara)
{
    QString padrao;
    for (QChar c : mascara) {
        if (c == u'*')
            padrao += QStringLiteral(".*");
        else if (c == u'?')
            padrao += u'.';
        else
            padrao += QRegularExpression::escape(QString(c));
    }
#ifdef Q_OS_WIN
    const auto opcoes = QRegularExpression::CaseInsensitiveOption;
#else
    const auto opcoes = QRegularExpression::NoPatternOption;
#endif
    return QRegularExpression(QRegularExpression::anchoredPattern(padrao), opcoes);
}

} // namespace

// ---- Text cleaning and quoting ----

QString FormataCampo(const QString &texto, int largura)
{
    QString s = texto;
    s.replace(u'\'', u' ');
    s.replace(u'"', u' ');
    s.replace(u'\\', u' ');
    s.replace(u'\r', u' '); // line feeds are left to the character filter
    s = FiltraCaracteres(normaliza(s));
    return u'"' + primeiros(s, largura) + u'"';
}

QString LimpaTexto(const QString &texto)
{
    QString s = texto;
    for (char16_t c : {u'\'', u'"', u'\\', u'/', u'\r'})
        s.replace(QChar(c), u' ');
    return normaliza(s);
}

QString TiraAcentos(const QString &texto)
{
    QString s = texto;
    for (QChar &c : s)
        c = semAcento(c);
    return s;
}

QString FiltraCaracteres(const QString &texto)
{
    QString s;
    s.reserve(texto.size());
    for (QChar c : texto) {
        if (caractereAceito(c))
            s += c;
    }
    return s;
}

QString MaiusculasAscii(const QString &texto)
{
    QString s = texto;
    for (QChar &c : s) {
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - (u'a' - u'A'));
    }
    return s;
}

QString TiraEspacos(const QString &texto)
{
    return semCaractere(texto, u' ');
}

QString TiraEspacosEsquerda(const QString &texto)
{
    qsizetype inicio = 0;
    while (inicio < texto.size() && texto.at(inicio) == u' ')
        ++inicio;
    return texto.mid(inicio);
}

QString TiraEspacosDireita(const QString &texto)
{
    qsizetype fim = texto.size();
    while (fim > 1 && texto.at(fim - 1) == u' ') // the first character always stays
        --fim;
    return texto.left(fim);
}

bool EstaEmBranco(const QString &texto)
{
    return std::all_of(texto.begin(), texto.end(), [](QChar c) { return c == u' '; });
}

QString Direita(const QString &texto, int n)
{
    return n <= 0 ? QString() : texto.right(n);
}

QString AjustaTamanho(const QString &texto, int n)
{
    return n <= 0 ? QString() : texto.leftJustified(n, u' ', true);
}

QString Espacos(int n)
{
    return repete(u' ', n);
}

QString TrocaCaracteres(const QString &texto, const QString &conjunto, const QString &troca)
{
    QString s;
    s.reserve(texto.size());
    for (QChar c : texto) {
        if (conjunto.contains(c))
            s += troca;
        else
            s += c;
    }
    return s;
}

QString Escolhe(bool flag, const QString &seVerdadeiro, const QString &seFalso)
{
    return flag ? seVerdadeiro : seFalso;
}

// ---- Digits and zero padding ----

QString SoNumeros(const QString &texto)
{
    QString s;
    for (QChar c : texto) {
        if (c >= u'0' && c <= u'9')
            s += c;
    }
    return s;
}

QString ZeroEsquerda(int largura, const QString &texto)
{
    const QString s = aparaControles(LimpaTexto(texto));
    return repete(u'0', largura - int(s.size())) + primeiros(s, largura);
}

QString CompletaZeros(const QString &texto, int n)
{
    return repete(u'0', n - int(texto.size())) + texto;
}

QString DigitoModulo11(const QString &texto)
{
    const QString digitos = SoNumeros(texto);
    const qsizetype k = digitos.size();
    qint64 soma = 0;
    for (qsizetype i = 0; i < k; ++i) // weights k+1 down to 2
        soma += qint64(digitos.at(i).digitValue()) * (k + 1 - i);
    return QString::number((soma * 10) % 11 % 10);
}

// ---- Numbers ----

// Built from the decimal digits of the value, never from the locale's number text, so the
// point and the rounding are the same on every machine.
QString FormataValor(int decimais, double valor)
{
    decimais = std::max(decimais, 0);
    if (!std::isfinite(valor)) // NUMERIC columns never hold these; keep the field numeric
        valor = 0;
    const Decimal d = dezoitoDigitos(valor);
    QByteArray inteiro = arredondaDigitos(d, decimais);
    const bool zero = inteiro.count('0') == inteiro.size();
    if (inteiro.size() <= decimais)
        inteiro.prepend(QByteArray(decimais + 1 - inteiro.size(), '0'));
    QByteArray parteInteira = inteiro.left(inteiro.size() - decimais);
    while (parteInteira.size() > 1 && parteInteira.startsWith('0'))
        parteInteira.remove(0, 1);
    QByteArray texto = (d.negativo && !zero) ? "-" + parteInteira : parteInteira;
    if (decimais > 0)
        texto += '.' + inteiro.right(decimais);
    return QString::fromLatin1(texto);
}

double ArredondaValor(int decimais, double valor)
{
    return FormataValor(decimais, valor).toDouble();
}

QString FormataMascara(const QString &mascara, double valor)
{
    const qsizetype virgula = mascara.indexOf(u',');
    const int decimais = virgula < 0 ? 0 : int(mascara.size() - virgula - 1);

    // The number as the Brazilian locale writes it, without group separators.
    QString numero = FormataValor(decimais, valor);
    numero.replace(u'.', u',');
    // A mask without a comma gets a number without one, or the places would not line up.
    if (virgula >= 0 && !numero.contains(u','))
        numero += u',';

    numero = insereSeparadores(mascara, numero).rightJustified(mascara.size(), u' ');

    const qsizetype primeiro = numero.size() - TiraEspacosEsquerda(numero).size();
    if (numero.mid(primeiro, 2) == u"-.")
        numero.replace(primeiro, 2, QStringLiteral(" -"));
    return numero;
}

// ---- Dates ----

QString FormataData(const QDate &data)
{
    if (!data.isValid())
        return QStringLiteral("0");
    return QStringLiteral("%1%2%3")
        .arg(data.year(), 4, 10, QChar(u'0'))
        .arg(data.month(), 2, 10, QChar(u'0'))
        .arg(data.day(), 2, 10, QChar(u'0'));
}

QString FormataAno2(const QDate &data)
{
    if (!data.isValid())
        return QStringLiteral("0");
    return QStringLiteral("%1").arg(std::abs(data.year()) % 100, 2, 10, QChar(u'0'));
}

int DiasNoMes(int mes, int ano)
{
    const QDate primeiroDia(ano, mes, 1);
    return primeiroDia.isValid() ? primeiroDia.daysInMonth() : 0;
}

// ---- Files ----

int ContaLinhas(const QString &caminho)
{
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly))
        return 0;
    int linhas = 0;
    char anterior = '\n'; // an empty file has no line
    for (QByteArray bloco = arquivo.read(1 << 16); !bloco.isEmpty(); bloco = arquivo.read(1 << 16)) {
        for (char c : bloco) {
            // CR LF, LF and a lone CR each end one line.
            if (c == '\r' || (c == '\n' && anterior != '\r'))
                ++linhas;
            anterior = c;
        }
    }
    if (anterior != '\n' && anterior != '\r') // last line without a line break
        ++linhas;
    return linhas;
}

void ApagaArquivos(const QString &mascara)
{
    const QFileInfo info(mascara);
    const QDir pasta = info.dir();
    const QRegularExpression nome = expressaoDaMascara(info.fileName());
    const auto arquivos = pasta.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &arquivo : arquivos) {
        if (nome.match(arquivo).hasMatch())
            QFile::remove(pasta.filePath(arquivo));
    }
}

} // namespace tcmce
