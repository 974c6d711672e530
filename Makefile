# `make run` checks a text and `make test` runs the tests; both first install, build and compile whatever is missing.
FILE ?= examples/letter.txt
BUILD ?= build
SOURCES = find src tests bench fuzz cmake examples -name '*.h' -o -name '*.cpp'

.PHONY: run test bench all configure format

run: configure
	@cmake --build $(BUILD) --target parlix-en data
	@$(BUILD)/parlix-en check "$(FILE)" || [ $$? -eq 1 ]

test: all
	@$(SOURCES) | xargs -P 8 -n 40 clang-format --dry-run --Werror
	@scripts/run-tests.sh $(BUILD)/parlix-tests

bench: all
	@$(BUILD)/parlix-bench

all: configure
	@cmake --build $(BUILD) --target all data

configure:
	@scripts/install-packages.sh
	@[ -f $(BUILD)/build.ninja ] || cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS)

format:
	@$(SOURCES) | xargs -P 8 -n 40 clang-format -i
