# make run           — install what is missing, build (Release) and start Voltana
# make test          — install what is missing, build and run every test
# make test-sanitize — every test again, built with AddressSanitizer and
#                      UndefinedBehaviorSanitizer (stops at the first finding)
# make fuzz          — builds the libFuzzer targets with Clang and runs each
#                      for FUZZ_SECONDS on a copy of its seed corpus
BUILD ?= build
SANITIZE_BUILD ?= build-sanitize
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 20
JOBS ?= $(shell nproc)

# Halt on the first finding, leaks included (the GUI tests with Qt run clean,
# so LeakSanitizer needs no suppressions).
SANITIZER_ENV = ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:check_initialization_order=1 \
	UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1

# The C++ files under the formatter's care: every source, test, benchmark
# and fuzz target in the repository.
FORMATTED = $(shell git ls-files 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' \
                                 'bench/*.cpp' 'bench/*.h' 'fuzz/*.cpp' 'fuzz/*.h')

.PHONY: setup build run test test-sanitize fuzz snapshots format format-check clean

setup:
	@bash scripts/setup.sh

build: setup
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release
	cmake --build $(BUILD) -j $(JOBS)

# The program alone: no tests, benchmarks or test tools.
run: setup
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release
	cmake --build $(BUILD) -j $(JOBS) --target voltana
	./$(BUILD)/voltana

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

test-sanitize: setup
	cmake -S . -B $(SANITIZE_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVOLTANA_SANITIZE=ON \
	      -DVOLTANA_BUILD_BENCH=OFF
	cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	cd $(SANITIZE_BUILD) && $(SANITIZER_ENV) QT_QPA_PLATFORM=offscreen \
	      ctest --output-on-failure -j $(JOBS)

fuzz: setup
	cmake -S . -B $(FUZZ_BUILD) -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	      -DVOLTANA_BUILD_GUI=OFF -DVOLTANA_BUILD_TESTS=OFF -DVOLTANA_BUILD_BENCH=OFF
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target voltana-fuzzers
	bash fuzz/run.sh $(FUZZ_BUILD) $(FUZZ_SECONDS)

snapshots: build
	QT_QPA_PLATFORM=offscreen ./$(BUILD)/voltana-snapshots $(BUILD)/snapshots

# make format       — formats every C++ file by .clang-format
# make format-check — fails, naming the files, when one is not formatted
format: setup
	clang-format -i $(FORMATTED)

format-check: setup
	clang-format --dry-run --Werror $(FORMATTED)

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD) $(FUZZ_BUILD)
