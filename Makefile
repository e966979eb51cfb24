# The two commands: `make run` and `make test`. Everything else is a helper for them.
JOBS ?= $(shell nproc)
RELEASE := build/release
ASAN := build/asan

.PHONY: deps build run test test-sanitize bench clean

deps:
	@scripts/install-deps.sh

$(RELEASE)/CMakeCache.txt:
	cmake -S . -B $(RELEASE) -DCMAKE_BUILD_TYPE=Release

build: deps $(RELEASE)/CMakeCache.txt
	cmake --build $(RELEASE) -j $(JOBS)

run: build
	$(RELEASE)/lanedash

test: build
	ctest --test-dir $(RELEASE) --output-on-failure -j $(JOBS)

test-sanitize: deps
	cmake -S . -B $(ASAN) -DCMAKE_BUILD_TYPE=Debug -DLANEDASH_SANITIZE=ON -DLANEDASH_BENCH=OFF
	cmake --build $(ASAN) -j $(JOBS)
	ctest --test-dir $(ASAN) --output-on-failure -j $(JOBS)

bench: build
	$(RELEASE)/bench/lanedash_bench

clean:
	rm -rf build
