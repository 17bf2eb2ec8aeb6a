# Two entry points: `make run` builds and starts the IDE, `make test` builds
# and runs every test. Both install what they need first (scripts/setup).
PYTHON3 := /usr/bin/python3
BUILD   := build
ASAN    := build-asan
TSAN    := build-tsan
FUZZ    := build-fuzz
FUZZ_SECONDS ?= 60
MONKEY_SECONDS ?= 600
# Our own code builds without warnings: they are errors here.
CMAKE_FLAGS := -G Ninja -DPython3_EXECUTABLE=$(PYTHON3) -DKIV_WERROR=ON

.PHONY: check-layers check-format setup build build-asan build-tsan build-fuzz test test-asan test-tsan fuzz fuzz-smoke monkey monkey-smoke run bench bench-check bench-python bench-lua bench-large package clean

setup:
	scripts/setup

build: setup
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD)

# The whole tree with AddressSanitizer and UndefinedBehaviorSanitizer on our
# own code (Qt, Python and the system libraries are not instrumented): the
# tests of the core and of the interface, and the IDE the monkey drives.
build-asan: setup
	cmake -S . -B $(ASAN) $(CMAKE_FLAGS) -DCMAKE_BUILD_TYPE=Debug -DKIV_SANITIZE=ON
	cmake --build $(ASAN)

# Every include points from a layer to one below it (docs/architecture.md).
check-layers:
	scripts/check_layers

# Our own sources keep the style of .clang-format (scripts/check_format --fix
# rewrites the files that differ).
check-format: setup
	scripts/check_format

test: check-layers check-format build build-asan
	cd $(BUILD) && ctest --output-on-failure -j2
	$(MAKE) test-asan
	$(MAKE) test-tsan
	$(MAKE) fuzz-smoke
	$(MAKE) monkey-smoke

# Every test of the sanitizer build, the Qt ones on the offscreen platform.
# Leaks inside the uninstrumented libraries are suppressed in tests/lsan.supp.
test-asan:
	cd $(ASAN) && ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0 UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j2

# The tests where threads share a run's state: the run host and key capture,
# touch handlers beside the program and clicks, the live stage fed from
# workers, stopping a run, plug-ins called from two threads, the debugger
# holding a worker, grammar patterns switched to machine code while threads
# search with them, and a lesson check on its worker with its watchdog.
TSAN_TESTS := stage_run_host_test stage_key_capture_test stage_handler_concurrency_test stage_stage_interaction_test \
  stage_live_stage_test stage_stop_test kiv_python_tests kiv_debug_tests kiv_regex_tests ide_course_panel_test

build-tsan: setup
	cmake -S . -B $(TSAN) $(CMAKE_FLAGS) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKIV_TSAN=ON -DKIV_BENCH=OFF
	cmake --build $(TSAN) --target $(TSAN_TESTS)

# Qt and Python are not built with ThreadSanitizer, so their inner locking is
# invisible to it; ignore_noninstrumented_modules keeps it to our own code.
test-tsan: build-tsan
	cd $(TSAN)/tests && for t in $(TSAN_TESTS); do \
	  echo "tsan: $$t"; \
	  QT_QPA_PLATFORM=offscreen TSAN_OPTIONS="ignore_noninstrumented_modules=1" ./$$t >$$t.log 2>&1 \
	    || { cat $$t.log; exit 1; }; \
	done

# The libFuzzer targets of the language core: a clang project of its own
# (fuzz/), seeded from the examples and the tests' programs.
build-fuzz: setup
	cmake -S fuzz -B $(FUZZ) -G Ninja -DCMAKE_CXX_COMPILER=clang++
	cmake --build $(FUZZ)
	fuzz/make_corpus $(FUZZ)/corpus

# Each target for FUZZ_SECONDS (make fuzz FUZZ_SECONDS=600).
fuzz: build-fuzz
	fuzz/run $(FUZZ) $(FUZZ_SECONDS)

# Each target on every seed, then briefly from the seeds alone.
fuzz-smoke: build-fuzz
	fuzz/run --smoke $(FUZZ) 20

# Random clicks, keys and text to the sanitizer build's IDE under Xvfb, in a
# scratch home and project folder: MONKEY_SECONDS for each of the fixed
# seeds. A finding (crash, sanitizer report, a stall of the interface over
# 2 seconds, windows piling up) is kept in $(ASAN)/monkey-findings/.
monkey: build-asan
	scripts/monkey --kiv $(ASAN)/kiv --seconds $(MONKEY_SECONDS) --findings $(ASAN)/monkey-findings

# The first seed for a minute.
monkey-smoke: build-asan
	scripts/monkey --kiv $(ASAN)/kiv --seconds 60 --first --findings $(ASAN)/monkey-findings

run: build
	$(BUILD)/kiv

bench: build
	for b in $(BUILD)/bench/bench_*; do $$b; done

# The same benchmarks, briefly, each figure against its budget in
# bench/budgets.txt: fails when one is over.
bench-check: build
	$(PYTHON3) bench/check_budgets --bench-dir $(BUILD)/bench

# kiv-run against the Debian system Python on pairs of equivalent programs.
bench-python: build
	bench/compare/run --kiv-run $(BUILD)/kiv-run --python $(PYTHON3) --pairs bench/compare_python/programs

# kiv-run against CPython and Lua 5.4: time within 0.35 of CPython's and no
# more than Lua's, peak memory within 1.5 times Lua's. The pairs of
# ../shared/perf and those of bench/compare, learners' programs written
# fresh (a bouncing ball, a decimal counter, calls three deep, thirty
# globals, string building, nested loops, a list of scores, dice and a shop).
PERF_PAIRS ?= ../shared/perf
LUA ?= lua5.4
bench-lua: build
	bench/compare/run --kiv-run $(BUILD)/kiv-run --python $(PYTHON3) --lua $(LUA) \
	  --pairs $(PERF_PAIRS) --pairs bench/compare --max-python 0.35

# A 100,000-line program: the memory its parse takes (heap held by the tree
# per source line, the peaks of heap and resident size) and how long the
# editor's check holds the interface thread for each key typed into it.
bench-large: build
	$(BUILD)/bench/bench_large_parse_bench
	$(BUILD)/bench/bench_large_edit_bench

package: build
	cd $(BUILD) && cpack -G DEB

clean:
	rm -rf $(BUILD) $(ASAN) $(TSAN) $(FUZZ)
