# make play — install what is missing, build the game alone, start it.
# make test — install what is missing, build, run the whole test suite.
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: deps configure build game play test bench clean

deps:
	@bash scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS) >/dev/null

# Everything: the game, its tests and benchmarks.
build: configure
	@cmake --build $(BUILD) -j $(JOBS)

# Only what the game needs, so the window opens without waiting for the tests to compile.
game: configure
	@cmake --build $(BUILD) -j $(JOBS) --target lumora

play: game
	./$(BUILD)/lumora $(ARGS)

test: build
	cd $(BUILD) && SDL_AUDIODRIVER=dummy ctest --output-on-failure -j $(JOBS)

bench: build
	@for b in $(BUILD)/bench_*; do echo "== $$b"; $$b; done

clean:
	rm -rf $(BUILD)
