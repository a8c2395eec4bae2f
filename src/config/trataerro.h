#pragma once
// Database error translation for registry windows: the text of a database exception
// becomes the Portuguese boxes to show.

#include "common/mensagem.h"

#include <QList>
#include <QString>
#include <functional>
#include <optional>

namespace tcmce {

struct Bloqueio {
    QString BLOQBANCO, BLOQNOME, BLOQMSG;
};

struct TratamentoErro {
    QList<CaixaMensagem> caixas;
    bool finalizaAplicacao = false; // deadlock: the application ends after the box
    bool processaPendentes = false; // deadlock: pending messages processed first
};

// leBloqueio reads "SELECT BLOQBANCO, BLOQNOME, BLOQMSG FROM CADCLI" on a separate,
// short-lived connection; std::nullopt when that fails (the lock step then counts
// as not handled).
using LeitorBloqueio = std::function<std::optional<Bloqueio>()>;

TratamentoErro TrataErroBanco(const QString &mensagem, const LeitorBloqueio &leBloqueio);

// The reader the program uses: a second connection with the settings of vesk.ini.
LeitorBloqueio LeitorBloqueioDoBanco(const QString &pastaPrograma);

} // namespace tcmce
