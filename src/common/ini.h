#pragma once
// Windows-rules INI file: section and key names compared without regard to case,
// values taken verbatim (a backslash is an ordinary character), ';' comments,
// the file created on first write. Opened, read or written and closed at each use.

#include <QString>
#include <QStringList>

namespace tcmce {

class ArquivoIni {
public:
    explicit ArquivoIni(QString caminho);

    const QString &caminho() const { return m_caminho; }
    bool existe() const;

    QString leTexto(const QString &secao, const QString &chave, const QString &padrao = {}) const;
    int leInteiro(const QString &secao, const QString &chave, int padrao) const;
    bool leBooleano(const QString &secao, const QString &chave, bool padrao) const;
    bool temChave(const QString &secao, const QString &chave) const;

    // Writes keep the other lines of the file as they were. Returns false when the
    // file cannot be written.
    bool gravaTexto(const QString &secao, const QString &chave, const QString &valor);
    bool gravaInteiro(const QString &secao, const QString &chave, int valor);
    bool gravaBooleano(const QString &secao, const QString &chave, bool valor);

private:
    QString m_caminho;
};

} // namespace tcmce
