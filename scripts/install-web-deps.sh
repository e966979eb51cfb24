#!/usr/bin/env bash
# Installs what the browser build and its test need: Debian's emscripten, chromium, fonttools (the
# font subset), brotli and zopfli (the precompressed files; its zopflipng packs the icons), and the
# npm packages in web/test (the closure compiler, and playwright-core for the test); does nothing
# when all are present.
set -euo pipefail
cd "$(dirname "$0")/.."

source scripts/apt-install.sh
packages=(emscripten chromium fonttools brotli zopfli)
# node and npm may come from elsewhere than Debian; a working command is enough.
command -v node > /dev/null || packages+=(nodejs)
command -v npm > /dev/null || packages+=(npm)
install_missing "${packages[@]}"

if [ ! -d web/test/node_modules/playwright-core ] || [ ! -x web/test/node_modules/.bin/google-closure-compiler ]; then
  (cd web/test && npm ci --no-audit --no-fund)
fi
