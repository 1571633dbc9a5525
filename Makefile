# The front door. CMake does the work; CMakePresets.json has the presets.
PRESET ?= release
PREFIX ?= /usr/local
JOBS ?= $(shell getconf _NPROCESSORS_ONLN)
FUZZ_SECONDS ?= 600
CMAKE_FLAGS ?=
MAKEFLAGS += --no-print-directory

CONFIGURE = cmake --preset $(PRESET) --log-level=WARNING $(CMAKE_FLAGS)
BUILD = cmake --build --preset $(PRESET) --parallel $(JOBS) --target
SOURCES = $(shell git ls-files '*.h' '*.cpp')

.PHONY: all configure demo test install bench peers fuzz lint format clean

all: configure
	$(BUILD) programas

configure:
	$(CONFIGURE)

demo: all
	@examples/demo

test: configure
	$(BUILD) testes
	ctest --preset $(PRESET) --parallel $(JOBS)

install: all
	cmake --install build --prefix "$(PREFIX)"

bench: all
	$(BUILD) bench
	@mkdir -p build/pages
	@cd build/pages && ../bench "$(CURDIR)/build/bin" "$(CURDIR)/examples"
	@rm -r build/pages

peers: all
	$(BUILD) par_analyze
	/usr/bin/python3 tests/peers/analyze.py build/par_analyze
	tests/peers/recipes build/bin

fuzz: PRESET = fuzz
fuzz:
	$(CONFIGURE)
	$(BUILD) fuzzers
	fuzz/run build/with-fuzzer $(FUZZ_SECONDS)

lint: configure
	@clang-format --dry-run --Werror $(SOURCES)
	git ls-files '*.cpp' ':!tests' ':!fuzz' | xargs -n 1 -P $(JOBS) clang-tidy --quiet -p build

format:
	@clang-format -i $(SOURCES)

clean:
	rm -rf build
