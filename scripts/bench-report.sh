#!/usr/bin/env bash
# `make bench`: every benchmark in one run, then one table of the figures and their targets.
# `scripts/bench-report.sh BUILD [BEFORE_BINARY]`: with another build's binary (make bench
# BEFORE=COMMIT builds one), the window's run is played by both in turn and their GL time compared.
set -euo pipefail
build=${1:-build/release}
before=${2:-}
json=$(mktemp)
script=$(mktemp)
profile=$(mktemp -d)
trap 'rm -rf "$json" "$script" "$profile"' EXIT
"$build/bench/lanedash_bench" --benchmark_format=json --benchmark_out="$json" --benchmark_out_format=json > /dev/null

# A counter of one benchmark from the JSON report.
counter() {
  grep -A40 "\"name\": \"$1" "$json" | grep -m1 "\"$2\"" | sed 's/.*: *\([0-9.e+-]*\).*/\1/' | awk '{printf "%.4g", $1}'
}

# Start to first frame, headless: the best of ten starts that run one frame.
start_ms=$(for _ in 1 2 3 4 5 6 7 8 9 10; do
  s=$(date +%s%N)
  printf 'frames 1\n' | "$build/lanedash" --headless --script - > /dev/null 2>&1
  e=$(date +%s%N)
  echo $(( (e - s) / 1000 ))
done | sort -n | head -1)

# A rendered run under Xvfb: the window prints its figures each second; the last line counts. A
# fresh profile each time, so that every run sees the same best score.
printf 'frames 5\nclick GameStart.OyunuBaslat\nseconds 6\n' > "$script"
windowRun() {
  rm -f "$profile"/p.db*
  xvfb-run -a -s "-screen 0 1280x720x24" "$1" --scene "Game Play" --script "$script" --profile "$profile/p.db" \
    --blocks tests/fixtures/blocks_middle_free.json --stats 2>/dev/null | tail -1
}
field() { echo "$1" | sed "s/.*$2 \([0-9.]*\).*/\1/"; }
window=$(windowRun "$build/lanedash")
draws=$(field "$window" "draw calls")
triangles=$(field "$window" "triangles")
uploaded=$(field "$window" "uploaded")
cpu=$(field "$window" "cpu")
split=$(echo "$window" | sed 's/.*(\(.*\)).*/\1/')

# The GL time of this build and the other, three runs each in turn; the median of each. The other's
# draw calls too (older builds print no triangles or bytes).
if [ -n "$before" ]; then
  mine=() theirs=()
  for _ in 1 2 3; do
    mine+=("$(field "$(windowRun "$build/lanedash")" "gl")")
    theirs_window=$(windowRun "$before")
    theirs+=("$(field "$theirs_window" "gl")")
  done
  drawsBefore=$(field "$theirs_window" "draw calls")
  median() { printf '%s\n' "$@" | sort -g | sed -n 2p; }
  glNow=$(median "${mine[@]}")
  glBefore=$(median "${theirs[@]}")
fi

web="not built (make web)"
if [ -f build/web/lanedash.wasm ]; then
  web="$(cat build/web/lanedash.wasm build/web/index.html | gzip -9 | wc -c) bytes gz"
fi

printf '\n%-52s %-22s %s\n' "figure" "measured" "target"
printf '%-52s %-22s %s\n' "run scene, simulated s per wall s (scripted run)" "$(counter BM_RunScene sim_s_per_wall_s)" ">= 5000"
printf '%-52s %-22s %s\n' "bot runs, simulated s per wall s" "$(counter BM_BotRuns sim_s_per_wall_s)" ">= 5000"
printf '%-52s %-22s %s\n' "heap allocations per steady run frame" "$(counter BM_RunScene allocs_per_frame)" "0"
printf '%-52s %-22s %s\n' "frames that allocated (of the measured run frames)" "$(counter BM_RunScene frames_allocating)" "0"
printf '%-52s %-22s %s\n' "runtime frame step, 1000 objects, allocations" "$(counter BM_FrameStep1000Objects allocs_per_frame)" "0"
printf '%-52s %-22s %s\n' "draw calls per rendered run frame (window)" "$draws" "<= 30"
printf '%-52s %-22s %s\n' "triangles drawn per run frame (window)" "$triangles" "what is inside the fog"
printf '%-52s %-22s %s\n' "KB sent to the GPU per run frame (window)" "$uploaded" "<= 32"
printf '%-52s %-22s %s\n' "render layout CPU per run frame, ms (no GL)" "$(counter BM_RenderBuild/0 ms_per_frame)" "<= 0.5"
printf '%-52s %-22s %s\n' "render layout allocations per frame" "$(counter BM_RenderBuild/0 allocs_per_frame)" "0"
printf '%-52s %-22s %s\n' "every effect running: layout CPU per frame, ms" "$(counter BM_RenderBuild/1 ms_per_frame)" "<= 0.5"
printf '%-52s %-22s %s\n' "every effect running: draw calls per frame" "$(counter BM_RenderBuild/1 draw_calls)" "<= 30"
printf '%-52s %-22s %s\n' "every effect running: layout allocations per frame" "$(counter BM_RenderBuild/1 allocs_per_frame)" "0"
printf '%-52s %-22s %s\n' "game step allocations per frame, effects off / on" "$(counter BM_RenderBuild/0 step_allocs_per_frame) / $(counter BM_RenderBuild/1 step_allocs_per_frame)" "on <= off"
snapshot_ratio=$(awk "BEGIN{printf \"%.2f\", $(counter BM_SnapshotOfProfileKeys/80000 per_key) / $(counter BM_SnapshotOfProfileKeys/10000 per_key)}")
printf '%-52s %-22s %s\n' "snapshot cost per key, 80,000 keys / 10,000 keys" "$snapshot_ratio" "< 2 (linear)"
printf '%-52s %-22s %s\n' "server replay of a 4-minute daily run, sim s per wall s" "$(counter BM_VerifyDailyRun sim_s_per_wall_s)" ">= 1000"
printf '%-52s %-22s %s\n' "  runs of 4 minutes verified a second, one core" "$(counter BM_VerifyDailyRun runs_per_s)" ""
printf '%-52s %-22s %s\n' "main-thread CPU per rendered frame, ms (Xvfb)" "$cpu" "< 1"
printf '%-52s %s\n' "  of which, ms (gl: Mesa's software pipeline)" "$split"
if [ -n "$before" ]; then
  printf '%-52s %-22s %s\n' "draw calls per rendered run frame (window), before" "$drawsBefore" "($before)"
  printf '%-52s %-22s %s\n' "main-thread GL ms per frame, this build / before" \
    "$glNow / $glBefore = $(awk "BEGIN{printf \"%.2f\", $glNow / $glBefore}")" "<= 0.5 ($before; medians of 3 runs each, in turn)"
fi
printf '%-52s %-22s %s\n' "start to first frame, headless, ms" "$(awk "BEGIN{print $start_ms/1000}")" "< 50"
printf '%-52s %-22s %s\n' "web bundle, gzip of .wasm + .html (the JS inside)" "$web" "<= 600 KB"
