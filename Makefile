# The two commands a newcomer needs:
#   make run    installs what the build needs, builds, and starts the game
#   make test   installs what the build needs, builds, and runs the tests
BUILD_DIR ?= build
BUILD_TYPE ?= Release
JOBS ?= $(shell nproc)

.PHONY: deps configure build run test test-window bench sanitize fuzz clean

deps:
	bash scripts/install-deps.sh

configure: deps
	cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE)

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	./$(BUILD_DIR)/brennicup

test: build
	ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS) -LE window

# The tests that open the game's window, on a virtual display.
test-window: build
	xvfb-run -a -s "-screen 0 1920x1080x24" ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS) -L window

bench: build
	for b in $(BUILD_DIR)/bench/bench_*; do $$b; done

# The test suite built with AddressSanitizer and UndefinedBehaviorSanitizer.
sanitize: deps
	cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DBRENNICUP_SANITIZE=ON -DBRENNICUP_BENCH=OFF
	cmake --build build-sanitize -j $(JOBS)
	ctest --test-dir build-sanitize --output-on-failure -j $(JOBS) -LE window

# libFuzzer targets; needs clang.
fuzz: deps
	CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug -DBRENNICUP_FUZZ=ON -DBRENNICUP_TESTS=OFF -DBRENNICUP_BENCH=OFF
	cmake --build build-fuzz -j $(JOBS)

clean:
	rm -rf $(BUILD_DIR) build-sanitize build-fuzz
