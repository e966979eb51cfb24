#!/usr/bin/env bash
# Builds another commit of lanedash beside this tree, so that a benchmark can measure both in one
# session: `scripts/build-commit.sh COMMIT web|release` prints the folder with that build (the
# page's files, or the game's binary). The commit's files come from git archive into
# build/commits/COMMIT; a second call reuses them and only builds what changed.
set -euo pipefail
cd "$(dirname "$0")/.."
commit=$(git rev-parse --short "$1^{commit}")
kind=$2
src=build/commits/$commit
if [ ! -f "$src/Makefile" ]; then
  mkdir -p "$src"
  git archive "$commit" | tar -x -C "$src"
fi
jobs=${JOBS:-6}
case $kind in
  web)
    # The page's npm tools are this tree's: the commit's own would be fetched anew.
    ln -sfn "$PWD/web/test/node_modules" "$src/web/test/node_modules"
    make -C "$src" web JOBS="$jobs" >&2
    ;;
  release)
    cmake -S "$src" -B "$src/build/release" -DCMAKE_BUILD_TYPE=Release >&2
    cmake --build "$src/build/release" --target lanedash -j "$jobs" >&2
    ;;
  *)
    echo "usage: scripts/build-commit.sh COMMIT web|release" >&2
    exit 2
    ;;
esac
echo "$PWD/$src/build/$kind"
