#!/usr/bin/env bash
# A throwaway PostgreSQL cluster for the tests: made by initdb in FOLDER, listening on a Unix socket
# there and on no TCP port, trusting its one user, lanedash. Debian's PostgreSQL (as root, its
# programs run as the postgres user, since initdb refuses root).
#   postgres-cluster.sh start FOLDER   starts it and prints its URL (postgresql://lanedash@/postgres?host=FOLDER)
#   postgres-cluster.sh stop FOLDER    stops it and removes FOLDER
set -euo pipefail
bin=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -1)
if [ -z "$bin" ]; then
  echo "postgres-cluster.sh: no PostgreSQL under /usr/lib/postgresql (apt-get install postgresql-15)" >&2
  exit 2
fi
as_owner() {
  if [ "$(id -u)" -eq 0 ]; then runuser -u postgres -- "$@"; else "$@"; fi
}
folder=$2
case $1 in
  start)
    mkdir -p "$folder"
    if [ "$(id -u)" -eq 0 ]; then chown postgres "$folder"; fi
    as_owner "$bin/initdb" -D "$folder/data" -A trust -U lanedash > "$folder/initdb.log"
    as_owner "$bin/pg_ctl" -D "$folder/data" -o "-k $folder -c listen_addresses=''" -l "$folder/log" -w start > /dev/null
    echo "postgresql://lanedash@/postgres?host=$folder"
    ;;
  stop)
    as_owner "$bin/pg_ctl" -D "$folder/data" -m fast -w stop > /dev/null || true
    rm -rf "$folder"
    ;;
  *)
    echo "usage: postgres-cluster.sh start|stop FOLDER" >&2
    exit 2
    ;;
esac
