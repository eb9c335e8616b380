# make run  — install what is missing, build (Release) and start Voltana
# make test — install what is missing, build and run every test
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: setup build run test snapshots clean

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

snapshots: build
	QT_QPA_PLATFORM=offscreen ./$(BUILD)/voltana-snapshots $(BUILD)/snapshots

clean:
	rm -rf $(BUILD)
