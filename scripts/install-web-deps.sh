#!/usr/bin/env bash
# Installs what the browser build and its test need: Debian's emscripten, chromium and fonttools
# (the font subset), and the test's npm package; does nothing when all are present.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(emscripten chromium fonttools nodejs npm)
missing=()
for p in "${packages[@]}"; do
  # node and npm may come from elsewhere than Debian; a working command is enough.
  case "$p" in
    nodejs) command -v node > /dev/null && continue ;;
    npm) command -v npm > /dev/null && continue ;;
  esac
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "installing: ${missing[*]}"
  sudo=""
  if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -qq
  $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

if [ ! -d web/test/node_modules/playwright-core ]; then
  (cd web/test && npm ci --no-audit --no-fund)
fi
