/*
 * Builds the four work tables with their field lists and places their XML files in the program
 * folder. apagaArquivos deletes all four files.
 */
#include "engine/tabelas.h"

#include <QDir>
#include <QFile>

namespace tcmce {

namespace {
// Texto makes a text field with its width, and De makes a field of the given type with width 0.
DefCampo Texto(const char *nome, int tamanho)
{
    return {QLatin1String(nome), TipoCampo::Texto, tamanho};
}
DefCampo De(const char *nome, TipoCampo tipo)
{
    return {QLatin1String(nome), tipo, 0};
}
} // namespace

// Motor passes row values to CdsLOG and CdsOficio in this field order, so the field lists and
// those calls must change together.
TabelasTrabalho::TabelasTrabalho(QString pasta)
    : pastaPrograma(std::move(pasta)),
      CdsLOG({De("SEQ", TipoCampo::Inteiro), Texto("STATUS", 11), Texto("TIPO", 60), Texto("ID", 60),
              Texto("ERRO", 256), Texto("SOLUCAO", 256), Texto("CORRIGIR", 256),
              De("LINHA", TipoCampo::Memo)}),
      CdsOficio({Texto("CODIGO", 3), De("ORDEM", TipoCampo::Inteiro), Texto("TIPO", 20), Texto("ARQUIVO", 20),
                 Texto("DESCRICAO", 80), De("LINHAS", TipoCampo::Inteiro), De("VALOR", TipoCampo::Moeda),
                 Texto("OBS", 80)}),
      CdsEnt({Texto("CODIGO", 6), Texto("NOME", 80), Texto("LOTE", 10)}),
      CdsEtiqueta({De("LISTA", TipoCampo::Memo), Texto("MUNICIPIO", 80), Texto("ENTIDADE", 80),
                   Texto("DISCO", 80), Texto("BACKUP", 80), Texto("PREFEITO", 80)})
{
}

QString TabelasTrabalho::caminhoLog() const
{
    return QDir(pastaPrograma).filePath(QStringLiteral("LOG_ERROS.XML"));
}
QString TabelasTrabalho::caminhoOficio() const
{
    return QDir(pastaPrograma).filePath(QStringLiteral("DOC_OFICIO.XML"));
}
QString TabelasTrabalho::caminhoEntidade() const
{
    return QDir(pastaPrograma).filePath(QStringLiteral("DOC_ENTIDADE.XML"));
}
QString TabelasTrabalho::caminhoEtiqueta() const
{
    return QDir(pastaPrograma).filePath(QStringLiteral("DOC_ETIQUETA.XML"));
}

void TabelasTrabalho::apagaArquivos() const
{
    // A file that is not there is simply skipped, because QFile::remove then returns false.
    for (const QString &c : {caminhoEntidade(), caminhoOficio(), caminhoLog(), caminhoEtiqueta()})
        QFile::remove(c);
}

} // namespace tcmce
