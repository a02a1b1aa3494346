# The two commands a newcomer needs:
#   make run    installs what the build needs, builds, and starts the game
#   make test   installs what the build needs, builds, and runs the tests
BUILD_DIR ?= build
BUILD_TYPE ?= Release
JOBS ?= $(shell nproc)

.PHONY: deps configure build run test test-window bench sanitize-build test-sanitize sanitize fuzz fuzz-run soak clean

deps:
	bash scripts/install-deps.sh

configure: deps
	cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE)

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

# Builds the game alone (not the tests and benchmarks) before starting it.
run: configure
	cmake --build $(BUILD_DIR) -j $(JOBS) --target brennicup
	./$(BUILD_DIR)/brennicup

# Builds what the tests need (the test programs and the game they start), not the benchmarks.
test: configure
	cmake --build $(BUILD_DIR) -j $(JOBS) --target brennicup_tests
	ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS) -LE window

# The tests that open the game's window, on a virtual display.
test-window: configure
	cmake --build $(BUILD_DIR) -j $(JOBS) --target brennicup_tests
	xvfb-run -a -s "-screen 0 1920x1080x24" ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS) -L window

bench: build
	for b in $(BUILD_DIR)/bench/bench_*; do $$b; done

# The test suite and three whole simulated matches, built with AddressSanitizer and
# UndefinedBehaviorSanitizer (CI runs it after the window tests). A Debug build, whose game libraries
# CMake still builds at -O1 (see the sanitizer section of CMakeLists.txt); -g1 keeps file:line in the
# reports' stacks for a tenth less compile time and half the link time of -g (SANITIZE_FLAGS=-g for
# a debugger).
SANITIZE_DIR ?= build-sanitize
SANITIZE_FLAGS ?= -g1

sanitize-build: deps
	cmake -S . -B $(SANITIZE_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="$(SANITIZE_FLAGS)" \
		-DBRENNICUP_SANITIZE=ON -DBRENNICUP_BENCH=OFF
	cmake --build $(SANITIZE_DIR) -j $(JOBS)

test-sanitize: sanitize-build
	ctest --test-dir $(SANITIZE_DIR) --output-on-failure -j $(JOBS) -LE window

# MATCHES seeded matches on every core with the sanitized game (only the game is built); fails on any
# crash, sanitizer report, warning or unfinished match. Not part of CI. SOAK_JOBS and SOAK_HALF_LENGTH
# change the cores used and the half length (default 5, a new game's).
MATCHES ?= 100
SOAK_JOBS ?= $(shell nproc)
SOAK_HALF_LENGTH ?= 5
soak: deps
	cmake -S . -B $(SANITIZE_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="$(SANITIZE_FLAGS)" \
		-DBRENNICUP_SANITIZE=ON -DBRENNICUP_BENCH=OFF
	cmake --build $(SANITIZE_DIR) -j $(JOBS) --target brennicup
	bash scripts/soak.sh $(SANITIZE_DIR)/brennicup $(MATCHES) $(SOAK_JOBS) $(SOAK_HALF_LENGTH)

# The older name of test-sanitize.
sanitize: test-sanitize

# libFuzzer targets; needs clang.
fuzz: deps
	CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug -DBRENNICUP_FUZZ=ON -DBRENNICUP_TESTS=OFF -DBRENNICUP_BENCH=OFF
	cmake --build build-fuzz -j $(JOBS)

# Runs every fuzz target for SECONDS seconds, one after the other, each from its seeds in
# fuzz/corpus/NAME and what it found before in build-fuzz/corpus/NAME; stops at the first finding
# (a crash-... file in build-fuzz/findings/). Not part of CI.
SECONDS ?= 60
fuzz-run: fuzz
	mkdir -p build-fuzz/findings
	set -e; for target in build-fuzz/fuzz/fuzz_*; do \
		name=$${target##*/fuzz_}; mkdir -p build-fuzz/corpus/$$name; \
		dict=; case $$name in settings_reader) ;; *) dict=-dict=fuzz/json.dict ;; esac; \
		echo "== $$name, $(SECONDS) s"; \
		$$target -max_total_time=$(SECONDS) -print_final_stats=1 $$dict -artifact_prefix=build-fuzz/findings/$$name- \
			build-fuzz/corpus/$$name fuzz/corpus/$$name; \
	done

clean:
	rm -rf $(BUILD_DIR) $(SANITIZE_DIR) build-fuzz
