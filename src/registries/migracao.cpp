/*
 * Moves court codes from BALCO_TCE into COD_TCE in DESDIS and in RECDIS. A table is moved only
 * while none of its rows has a non-empty COD_TCE. MigraCodigosTce counts first, then MoveCodigos
 * runs the copy and the clearing inside one transaction. Every failed statement throws
 * ErroExecucao carrying the SQL and kContexto.
 */
#include "registries/migracao.h"

#include "data/conjunto.h"
#include "data/erros.h"

#include <QSqlError>
#include <QSqlQuery>

namespace tcmce {

namespace {

const QString kContexto = QStringLiteral("Migração dos códigos do TCM");

struct Migracao {
    const char16_t *tabela;
    const char16_t *contagem;
    const char16_t *copiaCodigos;
    const char16_t *limpaOrigem;
};

// Tables are processed in this order. Each one commits on its own, so a failure on RECDIS leaves
// DESDIS already moved.
constexpr Migracao kMigracoes[] = {
    {u"DESDIS", uR"(SELECT COUNT(*) AS TOT FROM DESDIS WHERE COALESCE(COD_TCE, '') <> '')",
     uR"(UPDATE DESDIS SET COD_TCE = BALCO_TCE)", uR"(UPDATE DESDIS SET BALCO_TCE = NULL)"},
    {u"RECDIS", uR"(SELECT COUNT(*) AS TOT FROM RECDIS WHERE COALESCE(COD_TCE, '') <> '')",
     uR"(UPDATE RECDIS SET COD_TCE = BALCO_TCE)", uR"(UPDATE RECDIS SET BALCO_TCE = NULL)"},
};

void Executa(QSqlDatabase &banco, const QString &sql)
{
    QSqlQuery comando(banco);
    if (!comando.exec(sql))
        throw ErroExecucao(comando.lastError().text(), sql, kContexto);
}

// Both updates of a table commit together, so a failure never leaves the codes half moved.
void MoveCodigos(QSqlDatabase &banco, const Migracao &m)
{
    if (!banco.transaction())
        throw ErroExecucao(banco.lastError().text(), QString::fromUtf16(m.copiaCodigos), kContexto);
    try {
        Executa(banco, QString::fromUtf16(m.copiaCodigos));
        Executa(banco, QString::fromUtf16(m.limpaOrigem));
    } catch (...) {
        // Both updates are undone before the error propagates, so BALCO_TCE is never cleared
        // unless the copy succeeded.
        banco.rollback();
        throw;
    }
    // A failed commit reports the clearing statement as its SQL.
    if (!banco.commit())
        throw ErroExecucao(banco.lastError().text(), QString::fromUtf16(m.limpaOrigem), kContexto);
}

} // namespace

QStringList MigraCodigosTce(QSqlDatabase &banco)
{
    QStringList migradas;
    for (const Migracao &m : kMigracoes) {
        Conjunto total = Conjunto::Abre(banco, QString::fromUtf16(m.contagem), {}, kContexto);
        // A non-zero count means COD_TCE already holds codes, so the table is skipped. A second
        // run after a migration that copied non-empty codes skips that table.
        if (total.numero(QStringLiteral("TOT")) != 0)
            continue;
        MoveCodigos(banco, m);
        migradas << QString::fromUtf16(m.tabela);
    }
    return migradas;
}

} // namespace tcmce
