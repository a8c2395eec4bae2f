#!/usr/bin/env bash
# Installs the Debian 12 packages the program, its tests and the demo need.
# Idempotent: packages already present are left alone.
set -euo pipefail

pacotes=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev libqt6sql6-ibase poppler-utils fonts-dejavu-core
  libfbclient2 firebird-dev firebird3.0-server-core firebird3.0-utils
  libgtest-dev
)
# The server-mode test starts a real Firebird server.
pacotes_teste=(firebird3.0-server)

faltando=()
for p in "${pacotes[@]}" "${pacotes_teste[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || faltando+=("$p")
done

if ((${#faltando[@]})); then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${faltando[@]}"
fi
