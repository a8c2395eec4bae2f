#pragma once
// "vesk.ini" of the accounting product (read only) and the folders derived from it.

#include <QChar>
#include <QString>

namespace tcmce {

struct ConfiguracaoVesk {
    QString Ano;
    QString Servidor;
    QString SO_Servidor; // "LINUX" or anything else ("WINDOWS" when empty)
    QString Caminho_Base_Dados;
    QString Diretorio_Servidor;
    QString Diretorio_Servidor_TABDEF; // falls back to Diretorio_Servidor when blank
    QString DLL;                       // "fbclient.dll" when empty

    // Connection settings of this program, kept in the same file under section
    // "TCMCE_CONEXAO"; each has the product's historical value as default.
    QString Usuario; // "QRTVESK8"
    QString Senha;   // never logged or shown
    QString Charset; // "UTF8"

    bool modoServidor() const { return !Servidor.isEmpty(); }
    // "/" when SO_Servidor is exactly "LINUX", else "\\".
    QChar sep() const;
};

QString CaminhoVeskIni(const QString &pastaPrograma);

// Reads section "VESK" and applies the defaults. A missing file reads as all empty;
// use existe() on the path to tell the person.
ConfiguracaoVesk LeConfiguracaoVesk(const QString &pastaPrograma);

// Text up to and including the first "VESK_8" (any case, written upper case), or the
// whole text when it has none.
QString RaizInstalacao(const QString &pasta);

// Folder codes "D", "B" and "TD" (any case). `local` is the separator appended to a
// folder of this machine's file system: the native one in the program, "\\" to
// reproduce the Windows texts exactly. Unknown codes give the empty text.
QString ResolveCaminho(const ConfiguracaoVesk &cfg, const QString &codigo, QChar local = QChar(u'\\'));

// The separator of this machine's folders.
QChar SeparadorNativo();

} // namespace tcmce
