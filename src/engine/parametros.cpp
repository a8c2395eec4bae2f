/*
 * Reads and writes the generation window's choices in section "TCMCE" of an INI file through
 * ArquivoIni. There is one key per field of EscolhasGeracao and one key per group from Grupos().
 * Reading falls back to a default key by key, and writing stops at the first failure.
 */
#include "engine/parametros.h"

#include "common/ini.h"

namespace tcmce {

namespace {
const QString kSecao = QStringLiteral("TCMCE");

// Keeps an index only inside 0..quantidade-1. With 5 items, 4 stays, while 5 or -1 give padrao.
int IndiceValido(int indice, int quantidade, int padrao)
{
    return indice >= 0 && indice < quantidade ? indice : padrao;
}
} // namespace

EscolhasGeracao LeParametros(const QString &caminhoIni)
{
    const ArquivoIni ini(caminhoIni);
    EscolhasGeracao e;
    e.caminho = ini.leTexto(kSecao, QStringLiteral("CAMINHO"));
    e.municipio = ini.leTexto(kSecao, QStringLiteral("UNIDADE"));
    e.empresa = ini.leTexto(kSecao, QStringLiteral("EMPRESA"));
    e.nomeEmpresa = ini.leTexto(kSecao, QStringLiteral("NEMPRESA"));
    // Reference and responsible fall back to -1, meaning nothing chosen, while the kind of sending
    // falls back to its first item.
    e.referencia = IndiceValido(ini.leInteiro(kSecao, QStringLiteral("REFERENCIA"), -1),
                                int(ItensReferencia().size()), -1);
    e.responsavel = IndiceValido(ini.leInteiro(kSecao, QStringLiteral("RESPONSAVELENVIO"), -1),
                                 int(ItensResponsavel().size()), -1);
    e.tipoEnvio =
        IndiceValido(ini.leInteiro(kSecao, QStringLiteral("TIPOENVIO"), 0), int(ItensTipoEnvio().size()), 0);
    e.consolidar = ini.leBooleano(kSecao, QStringLiteral("CheckConsolidar"), true);
    e.marcarTodos = ini.leBooleano(kSecao, QStringLiteral("CheckTOD"), true);
    // A group is ticked unless its key holds false, so a missing key leaves it ticked.
    for (const DefGrupo &g : Grupos())
        if (ini.leBooleano(kSecao, QLatin1String(g.chave), true))
            e.grupos.insert(g.grupo);
    return e;
}

bool SalvaParametros(const QString &caminhoIni, const EscolhasGeracao &e)
{
    ArquivoIni ini(caminhoIni);
    // && stops at the first failed write, which leaves the later keys as they were and returns
    // false.
    bool ok = ini.gravaTexto(kSecao, QStringLiteral("CAMINHO"), e.caminho) &&
              ini.gravaTexto(kSecao, QStringLiteral("UNIDADE"), e.municipio) &&
              ini.gravaTexto(kSecao, QStringLiteral("EMPRESA"), e.empresa) &&
              ini.gravaTexto(kSecao, QStringLiteral("NEMPRESA"), e.nomeEmpresa) &&
              ini.gravaInteiro(kSecao, QStringLiteral("REFERENCIA"), e.referencia) &&
              ini.gravaInteiro(kSecao, QStringLiteral("RESPONSAVELENVIO"), e.responsavel) &&
              ini.gravaInteiro(kSecao, QStringLiteral("TIPOENVIO"), e.tipoEnvio) &&
              ini.gravaBooleano(kSecao, QStringLiteral("CheckConsolidar"), e.consolidar) &&
              ini.gravaBooleano(kSecao, QStringLiteral("CheckTOD"), e.marcarTodos);
    // Once anything has failed, ok && keeps the remaining group writes from running.
    for (const DefGrupo &g : Grupos())
        ok = ok && ini.gravaBooleano(kSecao, QLatin1String(g.chave), e.grupoMarcado(g.grupo));
    return ok;
}

QString LeCaminhoEditor(const QString &caminhoIni)
{
    return ArquivoIni(caminhoIni).leTexto(kSecao, QStringLiteral("BLOCO_NOTAS"));
}

} // namespace tcmce
