# Quick start: `make run` starts the program, `make test` runs every test headless.
# Both install what is missing first (scripts/install-deps.sh).

BUILD      ?= build
BUILD_TYPE ?= RelWithDebInfo
WERROR     ?= OFF
JOBS       ?= $(shell nproc)
CMAKE_ARGS ?=

configure = cmake -S . -B $(1) -G Ninja -DCMAKE_BUILD_TYPE=$(2) -DTAROVEL_WERROR=$(WERROR) $(3) $(CMAKE_ARGS)

.PHONY: deps build run test bench sanitize fuzz clean

deps:
	@./scripts/install-deps.sh

build: deps
	@$(call configure,$(BUILD),$(BUILD_TYPE),) >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	@./scripts/run.sh $(BUILD)

test: build
	@cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# Benchmarks report figures; they assert nothing.
bench: deps
	@$(call configure,build-bench,Release,) >/dev/null
	@cmake --build build-bench -j $(JOBS)
	@./scripts/bench.sh build-bench

# The plain C++ libraries and the command-line tool under ASan and UBSan.
sanitize: deps
	@$(call configure,build-asan,Debug,-DTAROVEL_SANITIZE=ON -DTAROVEL_GUI=OFF) >/dev/null
	@cmake --build build-asan -j $(JOBS)
	@cd build-asan && ctest --output-on-failure -j $(JOBS) -LE slow

# Longer libFuzzer runs of the saved-reading reader and the batch reader (FUZZ_SECONDS each, default 300).
fuzz: deps
	@./scripts/fuzz.sh

clean:
	rm -rf $(BUILD) build-bench build-asan build-fuzz
