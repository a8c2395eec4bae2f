#pragma once
// Runs a command-line verb in-process and keeps what it printed.

#include <QString>
#include <QStringList>
#include <QTextStream>

namespace tcmce::teste {

struct Execucao {
    int codigo = -1;
    QString saida, erros;
};

using Comando = int (*)(const QStringList &, QTextStream &, QTextStream &);

inline Execucao Executa(Comando comando, const QStringList &argumentos)
{
    Execucao e;
    QTextStream saida(&e.saida), erros(&e.erros);
    e.codigo = comando(argumentos, saida, erros);
    saida.flush();
    erros.flush();
    return e;
}

} // namespace tcmce::teste
