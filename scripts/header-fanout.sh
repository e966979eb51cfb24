#!/usr/bin/env bash
# How many of the project's translation units read a header, from the compiler's dependency files
# (.o.d) of a fully built folder: what a one-line change in that header rebuilds.
#   scripts/header-fanout.sh BUILD HEADER...   e.g. build/release platform/runtime.h,
#                                              with each library's share
#   scripts/header-fanout.sh BUILD             every header under src/, most read first
set -euo pipefail
build=$1
shift
src=$(cd "$(dirname "$0")/../src" && pwd -P)
mapfile -t depfiles < <(find "$build" -name '*.o.d' -not -path '*/_deps/*' | sort)
total=${#depfiles[@]}
[ "$total" -gt 0 ] || { echo "no dependency files under $build: build it first" >&2; exit 1; }

# "library header" for each translation unit and project header it reads, once per unit, the
# header as a path under src/ (the libraries reach src/ through links in their include roots,
# BUILD/include/<library>/<folder>); a unit that reads none gives "library -".
reads() {
  for d in "${depfiles[@]}"; do
    lib=$(sed -E 's#.*/CMakeFiles/([^/]+)\.dir/.*#\1#' <<< "$d")
    { echo -; tr -s ' \\' '\n\n' < "$d" |
        sed -n -E "s#^.*/include/lanedash_[a-z]+/(.*\.h)\$#\1#p; s#^$src/(.*\.h)\$#\1#p"; } |
      sort -u | sed "s#^#$lib #"
  done
}
all=$(reads)

if [ $# -eq 0 ]; then
  awk '$2 != "-" {print $2}' <<< "$all" | sort | uniq -c | sort -k1,1nr -k2 |
    awk -v m="$total" '{printf "%4d of %d  %s\n", $1, m, $2}'
  exit 0
fi
for h in "$@"; do
  awk -v h="${h#src/}" -v m="$total" '
    $2 == "-" { units[$1]++ }
    $2 == h { n++; hit[$1]++ }
    END {
      printf "%s: %d of %d translation units\n", h, n, m
      for (lib in units) printf "  %-18s %3d of %d\n", lib, hit[lib], units[lib] | "sort"
      close("sort")
    }' <<< "$all"
done
