# The two commands: `make run` and `make test`. Everything else is a helper for them.
JOBS ?= $(shell nproc)
RELEASE := build/release
ASAN := build/asan
FUZZ := build/fuzz
WEB := build/web
WEB_PORT ?= 8000
# The page's daily leaderboard address (`make web SERVER=https://...`); none by default.
SERVER ?=
HOST ?= none
FUZZ_SECONDS ?= 120
# The fuzz build compiles what these link and nothing else (no window, no game executable).
FUZZ_TARGETS := fuzz_blocks fuzz_characters fuzz_missions fuzz_script fuzz_recording fuzz_profile

.PHONY: deps build run serve load-test test test-sanitize fuzz bench web web-serve web-test web-load-time web-package web-frame-bench clean

deps:
	@scripts/install-deps.sh

$(RELEASE)/CMakeCache.txt:
	cmake -S . -B $(RELEASE) -DCMAKE_BUILD_TYPE=Release

build: deps $(RELEASE)/CMakeCache.txt
	cmake --build $(RELEASE) -j $(JOBS)

# Only the game and what it links: the tests and benchmarks wait for `make test`.
run: deps $(RELEASE)/CMakeCache.txt
	cmake --build $(RELEASE) --target lanedash -j $(JOBS)
	$(RELEASE)/lanedash

# The leaderboard server on 127.0.0.1:8787, its board in $XDG_DATA_HOME/lanedash/leaderboard.db.
serve: deps $(RELEASE)/CMakeCache.txt
	cmake --build $(RELEASE) --target lanedash-server -j $(JOBS)
	$(RELEASE)/lanedash-server

test: build
	ctest --test-dir $(RELEASE) --output-on-failure -j $(JOBS)

# The sanitizer build also plays tests/recordings as the release build does, to the same state hashes.
test-sanitize: build
	cmake -S . -B $(ASAN) -DCMAKE_BUILD_TYPE=Debug -DLANEDASH_SANITIZE=ON -DLANEDASH_BENCH=OFF \
	  -DLANEDASH_COMPARE_BINARY=$(abspath $(RELEASE))/lanedash
	cmake --build $(ASAN) -j $(JOBS)
	ctest --test-dir $(ASAN) --output-on-failure -j $(JOBS) -LE release-only

# Each loader fuzzed for FUZZ_SECONDS, starting from the shipped content, the test scripts and the
# seeds in fuzz/corpus (made by fuzz/make_corpus.py); new inputs collect under build/fuzz/corpus.
# The JSON loaders take inputs long enough to nest 100,000 deep, the kept recordings' reader as
# long as a kept recording may be; the profile's files go to a memory file system, since every open
# of a profile syncs it to disk.
fuzz: deps
	CC=clang-14 CXX=clang++-14 cmake -S . -B $(FUZZ) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLANEDASH_FUZZ=ON -DLANEDASH_BENCH=OFF
	cmake --build $(FUZZ) -j $(JOBS) --target $(FUZZ_TARGETS)
	mkdir -p $(FUZZ)/corpus/blocks $(FUZZ)/corpus/characters $(FUZZ)/corpus/missions $(FUZZ)/corpus/script $(FUZZ)/corpus/recording $(FUZZ)/corpus/profile
	$(FUZZ)/fuzz/fuzz_blocks $(FUZZ)/corpus/blocks content tests/fixtures fuzz/corpus/blocks -max_len=262144 -max_total_time=$(FUZZ_SECONDS)
	$(FUZZ)/fuzz/fuzz_characters $(FUZZ)/corpus/characters content fuzz/corpus/characters -max_len=262144 -max_total_time=$(FUZZ_SECONDS)
	$(FUZZ)/fuzz/fuzz_missions $(FUZZ)/corpus/missions content fuzz/corpus/missions -max_len=262144 -max_total_time=$(FUZZ_SECONDS)
	$(FUZZ)/fuzz/fuzz_script $(FUZZ)/corpus/script tests/e2e tests/window fuzz/corpus/script -max_total_time=$(FUZZ_SECONDS)
	$(FUZZ)/fuzz/fuzz_recording $(FUZZ)/corpus/recording fuzz/corpus/recording -max_len=16384 -max_total_time=$(FUZZ_SECONDS)
	TMPDIR=/dev/shm $(FUZZ)/fuzz/fuzz_profile $(FUZZ)/corpus/profile fuzz/corpus/profile -max_len=65536 -max_total_time=$(FUZZ_SECONDS)

# The browser build: build/web/index.html with the JS glue inside, lanedash.wasm, the manifest and
# icons, the offline worker sw.js, and a .gz and .br beside each file a server may send compressed.
# Optimised for size: a fifth less to download on a phone link, and the game's frame is light.
# SERVER=URL builds the daily leaderboard's address in (https://, or http:// on loopback; `origin`:
# the page's own); without it the page's leaderboards are off unless a test's ?server= names
# loopback. build/web/leaderboard.json holds it for the page's generation. HOST=NAME builds it for
# a web portal (web/host.js names them), none by default.
web:
	@scripts/install-web-deps.sh
	NODE_PATH=/usr/share/nodejs emcmake cmake -S . -B $(WEB) -DCMAKE_BUILD_TYPE=MinSizeRel -DLANEDASH_SERVER='$(SERVER)' \
	  -DLANEDASH_HOST=$(HOST) -DLANEDASH_H5ADS_CLIENT=$(H5ADS_CLIENT)
	NODE_PATH=/usr/share/nodejs cmake --build $(WEB) -j $(JOBS)

# Serves the build on 127.0.0.1, the precompressed copies where the browser accepts them.
web-serve: web
	node web/test/serve.mjs $(WEB) $(WEB_PORT)

# Plays the browser build in headless chromium with touch, checks the page around it and the profile
# in local storage, then opens it in several tabs at once, then on each web portal's stand-in, then
# each portal's page under its content security policy (every test fails on a policy violation);
# then plays recordings across the page and the native build (which it builds), and daily runs
# against the leaderboard server it starts.
web-test: web build
	node web/test/web_test.mjs $(WEB)
	node web/test/profile_test.mjs $(WEB)
	node web/test/second_tab_test.mjs $(WEB)
	node web/test/hosts_test.mjs $(WEB)
	node web/test/policy_test.mjs $(WEB)
	node web/test/replay_test.mjs $(WEB) $(RELEASE)/lanedash
	node web/test/leaderboard_test.mjs $(WEB) $(RELEASE)/lanedash-server

# A web portal's upload, build/package-HOST.zip: the page for HOST, the game, the worker where the
# portal allows one, the icons and a README of the portal's settings.
web-package: web
	node web/package.mjs $(WEB) $(HOST) $(H5ADS_CLIENT)

# A first visit on a slow phone link: time to the first interactive frame, bytes, the requests.
web-load-time: web
	node web/test/load_time.mjs $(WEB)

# The page played by its autopilot beside a trivial WebGL 2 page, upright on a phone and on a full-HD
# screen, in one browser session; BEFORE=COMMIT plays that commit's page too (scripts/build-commit.sh).
web-frame-bench: web
	node web/test/frame_bench.mjs $(if $(BEFORE),"$(BEFORE) ($$(git rev-parse --short $(BEFORE)))=$$(scripts/build-commit.sh $(BEFORE) web)") \
	  "this tree ($$(git describe --always --dirty))=$(WEB)"

# BEFORE=COMMIT also builds that commit's game (scripts/build-commit.sh) and compares the window's GL
# time of the two, measured in turn.
bench: build
	scripts/bench-report.sh $(RELEASE) $(if $(BEFORE),"$$(scripts/build-commit.sh $(BEFORE) release)/lanedash")

# The leaderboard under load on loopback, on SQLite and on PostgreSQL, each board holding a million
# runs of the day: 50 clients for 20 s each (scripts/leaderboard-load.sh). A measurement: not a test.
load-test: build
	scripts/leaderboard-load.sh $(RELEASE) 1000000 50 20 4

clean:
	rm -rf build
