# `make run` checks a text and `make test` runs the tests; both first install, build and compile whatever is missing.
FILE ?= examples/letter.txt
BUILD ?= build
SOURCES = find src tests bench fuzz cmake examples -name '*.h' -o -name '*.cpp'

# The sanitized builds have folders of their own, and read the data of the plain one. They build with Clang, whose
# libFuzzer the fuzz targets link, or with COMPILER=gcc, in folders ending in -gcc, whose fuzz targets run on a plain
# driver of random changes: `make test-asan COMPILER=gcc`, `make fuzz COMPILER=gcc`.
COMPILER ?= clang
CLANG_PACKAGES = clang-19 libclang-rt-19-dev lld-19 llvm-19
CLANG_FLAGS = -DCMAKE_CXX_COMPILER=clang++-19 -DCMAKE_EXE_LINKER_FLAGS=-fuse-ld=lld -DCMAKE_SHARED_LINKER_FLAGS=-fuse-ld=lld
PACKAGES_clang = $(CLANG_PACKAGES)
COMPILER_FLAGS_clang = $(CLANG_FLAGS)
PACKAGES_gcc = g++
COMPILER_FLAGS_gcc = -DCMAKE_CXX_COMPILER=g++
SUFFIX_gcc = -gcc
ifeq ($(PACKAGES_$(COMPILER)),)
  $(error COMPILER is clang or gcc, not $(COMPILER))
endif
FLAGS_asan = -DPARLIX_SANITIZE=address,undefined -DPARLIX_FUZZ=ON
FLAGS_tsan = -DPARLIX_SANITIZE=thread
# A report must not pass for the status 1 of a text with findings.
export ASAN_OPTIONS ?= exitcode=66:handle_abort=1
export UBSAN_OPTIONS ?= exitcode=66:print_stacktrace=1
export TSAN_OPTIONS ?= halt_on_error=1
FUZZ_SECONDS ?= 60
# What runs several analysers or threads: the analyser's threads, the search shared between them, the module's
# background loading and unloading, and the program with its --jobs, which every host test starts.
TSAN_TESTS = *Thread*:Analyse.*:DonneesDAnalyse.*:Module.*:Embedding.*:DictionarySearch.*:Check.*:HostileStreams.*:Personal*:Host/HostileInput.*

.PHONY: run test test-asan test-tsan fuzz sanitized-asan sanitized-tsan bench all configure format

run: configure
	@cmake --build $(BUILD) --target parlix-en data
	@$(BUILD)/parlix-en check "$(FILE)" || [ $$? -eq 1 ]

test: all
	@$(SOURCES) | xargs -P 8 -n 40 clang-format --dry-run --Werror
	@scripts/run-tests.sh $(BUILD)/parlix-tests

test-asan: sanitized-asan
	@scripts/run-tests.sh $(BUILD)-asan$(SUFFIX_$(COMPILER))/parlix-tests

test-tsan: sanitized-tsan
	@scripts/run-tests.sh $(BUILD)-tsan$(SUFFIX_$(COMPILER))/parlix-tests --gtest_filter='$(TSAN_TESTS)'

fuzz: sanitized-asan
	@scripts/fuzz.sh $(BUILD)-asan$(SUFFIX_$(COMPILER)) $(FUZZ_SECONDS) $(TARGETS)

sanitized-asan sanitized-tsan: sanitized-%: configure
	@cmake --build $(BUILD) --target data
	@scripts/install-packages.sh $(PACKAGES_$(COMPILER))
	@[ -f $(BUILD)-$*$(SUFFIX_$(COMPILER))/build.ninja ] || \
	  cmake -S . -B $(BUILD)-$*$(SUFFIX_$(COMPILER)) -G Ninja $(COMPILER_FLAGS_$(COMPILER)) $(FLAGS_$*)
	@ln -sfnr $(BUILD)/data $(BUILD)-$*$(SUFFIX_$(COMPILER))/data
	@cmake --build $(BUILD)-$*$(SUFFIX_$(COMPILER))

bench: all
	@$(BUILD)/parlix-bench

all: configure
	@cmake --build $(BUILD) --target all data

configure:
	@scripts/install-packages.sh
	@[ -f $(BUILD)/build.ninja ] || cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS)

format:
	@$(SOURCES) | xargs -P 8 -n 40 clang-format -i
