#!/usr/bin/env bash
# The main job: a demo installation on the embedded engine and two generation runs on it,
# the budget remittance (00, PR) and a consolidated monthly remittance (03, PR).
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
demo="${1:-/tmp/tcmce-demo}"
"$raiz/scripts/instala-dependencias.sh"
"$raiz/scripts/compila.sh"
programa="$raiz/build/src/app/tcmce-sim"

rm -rf "$demo"
"$programa" demo --pasta "$demo"

saida=0
for ref in 00 03; do
  echo
  echo "=== Referência $ref ==="
  "$programa" gerar --instalacao "$demo" --referencia "$ref" --responsavel PR --entidade 1 \
    --municipio 057 --consolidar --pasta "$demo/SIM" || saida=$?
  # 1 means the run ended with errors logged: the demo data has deliberate faults.
  [[ $saida -le 1 ]] || exit $saida
  saida=0
done
