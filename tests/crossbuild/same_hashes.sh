#!/bin/sh
# Plays each recording with two builds of lanedash and compares the state hashes their traces
# print (every second of the run and at its end); the first line that differs fails the test.
# usage: same_hashes.sh LANEDASH_A LANEDASH_B RECORDING...
set -eu
a=$1
b=$2
shift 2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for recording in "$@"; do
  "$a" --headless --script "$recording" --trace - | grep '"event":"hash"' > "$work/a" || true
  "$b" --headless --script "$recording" --trace - | grep '"event":"hash"' > "$work/b" || true
  if ! grep -q '"end":true' "$work/a"; then
    echo "$recording: $a traced no hash at the run's end" >&2
    exit 1
  fi
  if ! diff "$work/a" "$work/b" > "$work/diff"; then
    echo "$recording: $a and $b part here:" >&2
    head -4 "$work/diff" >&2
    exit 1
  fi
  echo "$recording: $(wc -l < "$work/a") hashes alike, at the end $(grep '"end":true' "$work/a")"
done
