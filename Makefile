# Quick start: `make run` starts the program, `make test` runs every test headless.
# Both install what is missing first (scripts/install-deps.sh).

BUILD      ?= build
BUILD_TYPE ?= RelWithDebInfo
WERROR     ?= OFF
JOBS       ?= $(shell nproc)
CMAKE_ARGS ?=

configure = cmake -S . -B $(1) -G Ninja -DCMAKE_BUILD_TYPE=$(2) -DTAROVEL_WERROR=$(WERROR) $(3) $(CMAKE_ARGS)

.PHONY: deps build run test bench sanitize fuzz install package translations clean

deps:
	@./scripts/install-deps.sh

build: deps
	@$(call configure,$(BUILD),$(BUILD_TYPE),) >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	@./scripts/run.sh $(BUILD)

test: build
	@cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# Brings translations/*.ts in step with the code (lupdate; texts gone from
# the code are dropped). Translate them with Qt Linguist; the build does the rest.
translations:
	@./scripts/update-translations.sh

# Benchmarks report figures; they assert nothing. (CI runs each for a moment:
# `scripts/bench.sh --smoke build`.)
bench: deps
	@$(call configure,build-bench,Release,-DTAROVEL_BENCH=ON) >/dev/null
	@cmake --build build-bench -j $(JOBS) --target benchmarks
	@./scripts/bench.sh build-bench

# Everything, the desktop program and its window tests included (offscreen),
# built with clang++ under ASan and UBSan; every test but the slow ones. With
# `make test` (g++) this builds the whole tree with both compilers. Qt itself is not
# instrumented; leaks inside Qt, fontconfig and GLib that are not ours are
# suppressed by scripts/lsan-suppressions.txt. The runtime of clang 14 reads a
# block-size header in front of a dynamic TLS block that glibc 2.36 no longer
# writes, and now and then its leak check dies on the garbage range it gets;
# with __tls_get_addr not intercepted those blocks are ordinary heap chunks to
# the leak check, which reports nothing new with the option set.
SANITIZER_ENV = QT_QPA_PLATFORM=offscreen \
	ASAN_OPTIONS=detect_leaks=1:intercept_tls_get_addr=0 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/scripts/lsan-suppressions.txt:print_suppressions=0 \
	UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

sanitize: deps
	@$(call configure,build-asan,Debug,-DCMAKE_CXX_COMPILER=clang++ -DTAROVEL_SANITIZE=ON -DTAROVEL_GUI=ON) >/dev/null
	@cmake --build build-asan -j $(JOBS)
	@cd build-asan && $(SANITIZER_ENV) ctest --output-on-failure -j $(JOBS) -LE slow

# Longer libFuzzer runs of the saved-reading reader and the batch reader (FUZZ_SECONDS each, default 300;
# CI runs `scripts/fuzz.sh --smoke`, a few seconds each).
fuzz: deps
	@./scripts/fuzz.sh

# Installs the programs, the desktop entry, icons, metainfo, file type and
# manual pages under PREFIX (default /usr/local; DESTDIR is honoured).
PREFIX ?= /usr/local
install: build
	@cmake --install $(BUILD) --prefix $(PREFIX)

# The Debian package, built in Release: build-package/tarovel_<version>_<arch>.deb
package: deps
	@$(call configure,build-package,Release,-DBUILD_TESTING=OFF -DCMAKE_INSTALL_PREFIX=/usr) >/dev/null
	@cmake --build build-package -j $(JOBS)
	@cd build-package && cpack -G DEB
	@ls build-package/*.deb

clean:
	rm -rf $(BUILD) build-bench build-asan build-fuzz build-package build-make
