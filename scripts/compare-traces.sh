#!/usr/bin/env bash
# Whether two builds play the same game: every e2e and window script's trace, output and recording,
# each recording replayed, a bot's daily run with its recording and replay, and two bot hours, from
# both binaries, byte for byte. Exit code 1 when anything differs.
#   scripts/compare-traces.sh BASE_BINARY HEAD_BINARY OUT_DIR   (the scripts of this checkout)
set -u
base=$1 head=$2 out=$3
src=$(cd "$(dirname "$0")/.." && pwd)
rm -rf "$out"; mkdir -p "$out"
differ=0
same() { if cmp -s "$1" "$2"; then echo "same  $(wc -c < "$1") bytes  $3"; else echo "DIFF  $3"; differ=1; fi; }
for s in "$src"/tests/e2e/*.txt "$src"/tests/window/session.txt "$src"/tests/window/rates.txt "$src"/tests/window/recorded_session.txt; do
  n=$(basename "$(dirname "$s")")_$(basename "$s" .txt)
  for b in base head; do
    bin=$base; [ $b = head ] && bin=$head
    "$bin" --headless --script "$s" --trace "$out/$n.$b.jsonl" --record "$out/$n.$b.rec" > "$out/$n.$b.log" 2>&1
    echo "exit $?" >> "$out/$n.$b.log"
  done
  same "$out/$n.base.jsonl" "$out/$n.head.jsonl" "trace of $n"
  same "$out/$n.base.log" "$out/$n.head.log" "output and exit code of $n"
  same "$out/$n.base.rec" "$out/$n.head.rec" "recording of $n"
  # The session base recorded, replayed by both.
  for b in base head; do
    bin=$base; [ $b = head ] && bin=$head
    (cd "$(dirname "$s")" && "$bin" --headless --script "$out/$n.base.rec" --trace "$out/$n.replay.$b.jsonl" > /dev/null 2>&1)
  done
  same "$out/$n.replay.base.jsonl" "$out/$n.replay.head.jsonl" "replay of $n's recording"
  # A recording holds the input, not a script's dumps: only a script without them replays to its trace.
  grep -q '^dump' "$s" || same "$out/$n.base.jsonl" "$out/$n.replay.head.jsonl" "replay of $n's recording = the live trace"
done
# A daily run played by the bot, recorded, and replayed; two simulated hours of bot play.
for b in base head; do
  bin=$base; [ $b = head ] && bin=$head
  "$bin" --headless --bot --frames 216000 --seed 5 --trace "$out/bot.$b.jsonl" > /dev/null 2>&1
  "$bin" --headless --bot --frames 36000 --scene "Game Play" --run daily --date 2026-12-23 --trace "$out/daily.$b.jsonl" --record "$out/daily.$b.rec" > /dev/null 2>&1
  "$bin" --headless --script "$out/daily.base.rec" --trace "$out/daily.replay.$b.jsonl" > /dev/null 2>&1
done
same "$out/bot.base.jsonl" "$out/bot.head.jsonl" "two bot hours, seed 5"
same "$out/daily.base.jsonl" "$out/daily.head.jsonl" "bot's daily run of 2026-12-23"
same "$out/daily.base.rec" "$out/daily.head.rec" "its recording"
same "$out/daily.replay.base.jsonl" "$out/daily.replay.head.jsonl" "its replay"
exit $differ
