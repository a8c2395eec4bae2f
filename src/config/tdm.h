#pragma once
// The data module: owns the single connection `Conexao` to the year's database and
// opens it on first use, after the connection test.

#include "config/vesk.h"

#include <QSqlDatabase>
#include <QString>

namespace tcmce {

class Tdm {
public:
    explicit Tdm(QString pastaPrograma);
    ~Tdm();
    Tdm(const Tdm &) = delete;
    Tdm &operator=(const Tdm &) = delete;

    const QString &pastaPrograma() const { return m_pastaPrograma; }

    // Opens the connection when it is not open yet: reads "Ano" into AnoBase, tests
    // the database file and connects. Throws ErroExecucao carrying the text
    // "Base de Dados do sistema não encontrada !!! O Sistema será finalizado."
    // (contexto "Erro na Base de Dados") when the database cannot be opened, and an
    // ErroExecucao naming the file when vesk.ini is missing or unreadable.
    QSqlDatabase &Conexao();
    bool conectado() const;

    QString AnoBase;

    // True when a database can be opened: the first "D" of the code becomes "B",
    // that folder is prefixed to the file name and a temporary connection with the
    // same settings is opened and closed. Any failure gives false.
    bool TestaConexao(const QString &arquivo, const QString &codigo) const;

    // Data folder of the year ("D") as a local path, ending with the native separator;
    // TCMCEPARAM.ini lives there. These read vesk.ini and throw like Conexao() without it.
    QString PastaDados() const;
    QString CaminhoParametros() const; // PastaDados() + "TCMCEPARAM.ini"

    // Connection name for the database file of the current settings.
    QString NomeBanco() const;

private:
    // The settings of vesk.ini; throws ErroExecucao naming the file when it is
    // missing or unreadable.
    ConfiguracaoVesk configuracao() const;
    void preparaConexao();
    void liberaConexao();

    QString m_pastaPrograma;
    QString m_nomeConexao;
    QSqlDatabase m_conexao;
};

// Connection name of the year's database: the local file path in local mode,
// "host:path" in server mode.
QString NomeBancoVesk(const ConfiguracaoVesk &cfg);

// A connection name no other connection of the process uses.
QString NovoNomeConexao(const QString &prefixo);

// Prepares (without opening) a QIBASE connection with the program's settings: user,
// password and character set from vesk.ini, NUMERIC columns read as doubles.
QSqlDatabase PreparaConexao(const ConfiguracaoVesk &cfg, const QString &nomeConexao,
                            const QString &nomeBanco);

} // namespace tcmce
