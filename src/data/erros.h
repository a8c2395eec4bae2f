#pragma once
// The one exception type for database and file failures. Data problems in SIM
// files never throw: they become error-log entries.

#include <QString>
#include <stdexcept>

namespace tcmce {

class ErroExecucao : public std::runtime_error {
public:
    // texto: the driver's or the system's text; comando: the statement or path;
    // contexto: what the program was doing.
    ErroExecucao(QString texto, QString comando = {}, QString contexto = {});

    const QString &texto() const { return m_texto; }
    const QString &comando() const { return m_comando; }
    const QString &contexto() const { return m_contexto; }
    // Text for the person: what was being done, then the driver's text.
    QString descricao() const;

private:
    QString m_texto;
    QString m_comando;
    QString m_contexto;
};

} // namespace tcmce
