# make run   builds everything and starts Quillmere
# make test  builds everything and runs every test (core, interface, end-to-end)
# make bench runs the benchmarks
# make screenshots builds everything and remakes the pictures in docs/screenshots
BUILD ?= build
JOBS ?= $(shell nproc)
# The pinned Node.js that the set-up puts in the build folder comes first, for
# every step below and for the tests ctest starts.
export PATH := $(abspath $(BUILD))/tools/bin:$(PATH)

.PHONY: deps configure build run test bench screenshots clean

deps:
	@scripts/setup-deps.sh $(BUILD)

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/bin/quillmere

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

bench: build
	@scripts/run-bench.sh $(BUILD)

screenshots: build
	@scripts/run-screenshots.sh $(BUILD)/bin/quillmere

clean:
	rm -rf $(BUILD)
