#!/usr/bin/env bash
# make load-test: the leaderboard under load on loopback, on each back end in turn
# (bench/load/leaderboard_load.cpp): a SQLite file, then a throwaway PostgreSQL cluster, each board
# holding ROWS runs of the day before CLIENTS clients send and read for SECONDS seconds.
# usage: leaderboard-load.sh BUILD [ROWS CLIENTS SECONDS VERIFIERS]
set -euo pipefail
build=$1
shift
work=$(mktemp -d)
postgres=$(mktemp -d)
trap 'scripts/postgres-cluster.sh stop "$postgres" > /dev/null 2>&1 || true; rm -rf "$work"' EXIT
status=0
"$build/bench/lanedash_load" "$build/lanedash-server" "$build/lanedash" "$work/board.db" "$@" || status=1
url=$(scripts/postgres-cluster.sh start "$postgres")
"$build/bench/lanedash_load" "$build/lanedash-server" "$build/lanedash" "$url" "$@" || status=1
exit $status
