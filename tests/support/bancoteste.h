#pragma once
// A throw-away installation for tests: a temporary program folder with a local-mode
// vesk.ini and the year's database created from the demo schema.

#include <QSqlDatabase>
#include <QString>
#include <QTemporaryDir>
#include <QVariant>
#include <QVariantList>

namespace tcmce::teste {

class InstalacaoTeste {
public:
    static constexpr int kAno = 2012;

    // Creates the folder, vesk.ini and ARQ2012/VESK2012.FDB with the schema, and the
    // demo data too when asked. Throws ErroExecucao when any step fails.
    explicit InstalacaoTeste(bool comDemo = false);
    ~InstalacaoTeste();
    InstalacaoTeste(const InstalacaoTeste &) = delete;
    InstalacaoTeste &operator=(const InstalacaoTeste &) = delete;

    QString pasta() const;        // program folder, holds vesk.ini
    QString pastaDados() const;   // the ARQ2012 folder, ending with a separator
    QString caminhoBanco() const; // the database file

    // An open connection on the database with the program's settings (UTF8).
    QSqlDatabase &banco();

    // Runs one statement with bound parameters and commits. Throws ErroExecucao
    // (what() names the statement) on failure.
    void executa(const QString &sql, const QVariantList &parametros = {});
    // First column of the first row, or an invalid QVariant when there is no row.
    QVariant valor(const QString &sql, const QVariantList &parametros = {});

private:
    void monta(bool comDemo);
    void fechaConexao();

    QTemporaryDir m_pasta;
    QString m_nomeConexao;
    QSqlDatabase m_banco;
};

} // namespace tcmce::teste
