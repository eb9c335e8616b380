# make run           — install what is missing, build (Release) and start Voltana
# make test          — install what is missing, build and run every test
# make test-sanitize — every test again, built with AddressSanitizer and
#                      UndefinedBehaviorSanitizer (stops at the first finding)
BUILD ?= build
SANITIZE_BUILD ?= build-sanitize
JOBS ?= $(shell nproc)

# Halt on the first finding, leaks included (the GUI tests with Qt run clean,
# so LeakSanitizer needs no suppressions).
SANITIZER_ENV = ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:check_initialization_order=1 \
	UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1

.PHONY: setup build run test test-sanitize snapshots clean

setup:
	@bash scripts/setup.sh

build: setup
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release
	cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/voltana

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

test-sanitize: setup
	cmake -S . -B $(SANITIZE_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVOLTANA_SANITIZE=ON \
	      -DVOLTANA_BUILD_BENCH=OFF
	cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	cd $(SANITIZE_BUILD) && $(SANITIZER_ENV) QT_QPA_PLATFORM=offscreen \
	      ctest --output-on-failure -j $(JOBS)

snapshots: build
	QT_QPA_PLATFORM=offscreen ./$(BUILD)/voltana-snapshots $(BUILD)/snapshots

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD)
