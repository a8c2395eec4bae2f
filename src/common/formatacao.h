#pragma once
// Text, number and date helpers that decide which characters can reach a SIM file.
// Pure functions; the order of the steps inside each one matters.

#include <QDate>
#include <QString>

namespace tcmce {

// Text cleaning and quoting
QString FormataCampo(const QString &texto, int largura);
QString LimpaTexto(const QString &texto);
QString TiraAcentos(const QString &texto);
QString FiltraCaracteres(const QString &texto);
QString MaiusculasAscii(const QString &texto);
QString TiraEspacos(const QString &texto);
QString TiraEspacosEsquerda(const QString &texto);
QString TiraEspacosDireita(const QString &texto);
bool EstaEmBranco(const QString &texto);
QString Direita(const QString &texto, int n);
QString AjustaTamanho(const QString &texto, int n);
QString Espacos(int n);
QString TrocaCaracteres(const QString &texto, const QString &conjunto, const QString &troca);
QString Escolhe(bool flag, const QString &seVerdadeiro, const QString &seFalso);

// Digits and zero padding
QString SoNumeros(const QString &texto);
QString ZeroEsquerda(int largura, const QString &texto);
QString CompletaZeros(const QString &texto, int n);
QString DigitoModulo11(const QString &texto);

// Numbers
QString FormataValor(int decimais, double valor);
double ArredondaValor(int decimais, double valor);
QString FormataMascara(const QString &mascara, double valor);

// Dates (an invalid/null QDate stands for the empty date)
QString FormataData(const QDate &data);
QString FormataAno2(const QDate &data);
int DiasNoMes(int mes, int ano);

// Files
int ContaLinhas(const QString &caminho);
void ApagaArquivos(const QString &mascara);

} // namespace tcmce
