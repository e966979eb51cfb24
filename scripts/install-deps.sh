#!/usr/bin/env bash
# Installs the Debian packages lanedash needs to build, test and run; does nothing when all are present.
set -euo pipefail

packages=(
  cmake make g++ pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  libsqlite3-dev nlohmann-json3-dev libglm-dev
  libglfw3-dev libgles-dev libegl-dev libstb-dev fonts-dejavu-core libopenal-dev
  xvfb xauth strace
  libcpp-httplib-dev libpqxx-dev postgresql-15
  clang-14 libclang-rt-14-dev
)

source "$(dirname "$0")/apt-install.sh"
install_missing "${packages[@]}"
