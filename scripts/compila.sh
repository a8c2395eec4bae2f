#!/usr/bin/env bash
# Configures and builds into build/ (Release unless BUILD_TYPE says otherwise).
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
extra=()
[[ "${CI:-}" == "true" ]] && extra+=(-DTCMCE_WERROR=ON)
cmake -S "$raiz" -B "$raiz/build" -G Ninja -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-Release}" "${extra[@]}" >/dev/null
cmake --build "$raiz/build" -j"$(nproc)"
