#pragma once
// The command-line front end: the same engine as the windows, headless.

#include <QStringList>
#include <QTextStream>

namespace tcmce {

// Exit codes of `gerar`, and of every sub-command where they apply.
enum CodigoSaida {
    SaidaSucesso = 0,   // run ended with no error logged
    SaidaComErros = 1,  // run ended with errors logged
    SaidaRecusada = 2,  // a check refused the choices, or bad usage; nothing written
    SaidaAbandonada = 3 // cancelled, database or file error
};

// argumentos: without the program name. Returns the exit code.
int ExecutaLinhaDeComando(const QStringList &argumentos);

int ComandoGerar(const QStringList &argumentos, QTextStream &saida, QTextStream &erros);
int ComandoDemo(const QStringList &argumentos, QTextStream &saida, QTextStream &erros);
// Needs a QGuiApplication (fonts and PDF writing).
int ComandoRelatorio(const QStringList &argumentos, QTextStream &saida, QTextStream &erros);

// The installation folder: --instalacao, else $TCMCE_INSTALACAO, else the program's folder.
QString PastaInstalacao(const QString &opcao);

} // namespace tcmce
