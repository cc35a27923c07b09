# make play — install what is missing, build the game alone, start it.
# make test — install what is missing, build, run the whole test suite.
# make sanitize — the whole suite again under AddressSanitizer and UBSan (build-asan/).
# make tsan — the whole suite under ThreadSanitizer (build-tsan/): the workers' hand-offs.
# make release-test — the whole suite built as a packager builds it (Release, build-release/).
# make fuzz — build the libFuzzer harnesses with clang (build-fuzz/) and run each for
#   FUZZ_SECONDS (default 7: about a minute in all); longer runs: see README.
# make package — the Debian package lumora_<version>_amd64.deb (build-package/); make package-test
#   checks it with lintian, installs it, starts it under Xvfb and removes it (as root or through sudo).
# make web — the browser build (build-web/); make web-serve plays it on localhost (WEB_HOST=0.0.0.0: on
#   every interface); make web-dist zips it for any static host; make web-test tests it.
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=

BUILD_TYPE ?= RelWithDebInfo
SANITIZE_BUILD ?= build-asan
TSAN_BUILD ?= build-tsan
# The level tool's whole-content runs start no thread and take minutes under ThreadSanitizer.
TSAN_SKIP ?= ^(LevelGeneratorTest|LevelCheckerTest|DefinitionsFileTest)\.|^cli_levels_
RELEASE_BUILD ?= build-release
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 7

.PHONY: deps configure build game play test sanitize tsan release-test fuzz bench clean package package-test

deps:
	@bash scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) $(CMAKE_FLAGS) >/dev/null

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

sanitize: deps
	@cmake -S . -B $(SANITIZE_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLUMORA_SANITIZE=ON $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	cd $(SANITIZE_BUILD) && SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=1 \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/fuzz/lsan.supp UBSAN_OPTIONS=print_stacktrace=1 \
	  ctest --output-on-failure -j $(JOBS)

tsan: deps
	@cmake -S . -B $(TSAN_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLUMORA_TSAN=ON $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(TSAN_BUILD) -j $(JOBS)
	cd $(TSAN_BUILD) && SDL_AUDIODRIVER=dummy TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1" \
	  ctest --output-on-failure -j $(JOBS) -E "$(TSAN_SKIP)"

release-test:
	@$(MAKE) --no-print-directory test BUILD=$(RELEASE_BUILD) BUILD_TYPE=Release

fuzz: deps
	@cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DLUMORA_FUZZ=ON \
	  $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzz_all
	@bash scripts/run-fuzzers.sh $(FUZZ_BUILD) $(FUZZ_SECONDS)

# A release build of the game alone, hardened as Debian builds its packages, then CPack.
PACKAGE_BUILD ?= build-package
PACKAGE_HARDENING = -DCMAKE_CXX_FLAGS="-D_FORTIFY_SOURCE=2 -fstack-protector-strong" \
  -DCMAKE_EXE_LINKER_FLAGS="-Wl,-z,relro -Wl,-z,now"
package: deps
	@cmake -S . -B $(PACKAGE_BUILD) -DCMAKE_BUILD_TYPE=Release -DLUMORA_SYSTEM_FONTS=ON \
	  -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON $(PACKAGE_HARDENING) $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(PACKAGE_BUILD) -j $(JOBS) --target lumora lumora_docs
	@cd $(PACKAGE_BUILD) && cpack -G DEB >cpack.log 2>&1 || { tail -n 20 cpack.log >&2; exit 1; }
	@ls $(PACKAGE_BUILD)/lumora_*_amd64.deb

package-test: package
	@bash scripts/package/test.sh $(PACKAGE_BUILD)

bench: build
	@for b in $(BUILD)/bench_*; do echo "== $$b"; $$b; done

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD) $(TSAN_BUILD) $(RELEASE_BUILD) $(FUZZ_BUILD) $(PACKAGE_BUILD) $(WEB_SITE) $(WEB_WORK) \
	  $(dir $(WEB_DIST))

# The browser build: a static site in build-web/ (intermediate files in build-web.work/).
WEB_SITE ?= build-web
WEB_WORK ?= build-web.work
WEB_PORT ?= 8018
WEB_HOST ?= 127.0.0.1
WEB_DIST ?= build-web-dist/lumora-web.zip
.PHONY: web web-deps web-serve web-dist web-test

web-deps:
	@bash scripts/web/install-deps.sh $(WEB_WORK)

web: web-deps
	@bash scripts/web/build.sh $(WEB_SITE) $(WEB_WORK) $(JOBS)

web-serve: web
	node web/serve.mjs $(WEB_SITE) $(WEB_PORT) $(WEB_HOST)

# The site as one zip, with the isolation headers written for the hosts that read such files.
web-dist: web
	@bash scripts/web/dist.sh $(WEB_SITE) $(WEB_DIST)

# The web layers' own tests under node, then the game in headless chromium.
web-test: web
	@bash scripts/web/test.sh $(WEB_SITE) $(WEB_WORK)
