# A thin front on the CMake presets. FILTER narrows `bench`, `bench-dll` and `sweep` to the names that
# match it.
.PHONY: all demo test bench bench-dll performance sweep tables lint format check-format
.NOTPARALLEL:

SOURCES = $(shell find . \( -name build -o -name tables -o -name '.?*' \) -prune -o \
                       \( -name '*.cpp' -o -name '*.h' -o -name '*.c' \) -print)

# $(call build,PRESET,TARGETS). Configuring each time finds packages that were installed since.
build = cmake --preset $(1) --no-warn-unused-cli >/dev/null && cmake --build --preset $(1) --target $(2)

all:
	@tools/setup build
	$(call build,win32,all)
	$(call build,host,all)

demo:
	@tools/setup build run
	$(call build,win32,all)
	@tools/run-demo

test:
	@tools/setup build run test
	@$(MAKE) --no-print-directory check-format
	$(call build,win32,all tests)
	$(call build,host,all tests)
	$(call build,host-clang,replay)
	ctest --preset host --parallel $$(nproc)

bench:
	@tools/setup build test bench
	$(call build,host,bench)
	build/host/bench/bench '$(FILTER)'

# The DLL under Wine beside the host build and the peers' 32-bit builds, where 32-bit programs run.
bench-dll:
	@tools/setup build run test bench
	$(call build,win32,time_calls)
	$(call build,host,bench time_calls time_peers32)
	bench/time-dll build/host build/win32 '$(FILTER)'

performance:
	@tools/setup build run test bench tables
	$(call build,win32,time_calls)
	$(call build,host,bench time_calls time_peers32)
	build/host/bench/bench | tee build/host/bench/times.txt
	bench/time-dll build/host build/win32 | tee build/host/bench/dll_times.txt
	/usr/bin/python3 bench/report.py build/host/bench/times.txt build/host/bench/dll_times.txt

sweep:
	@tools/setup build test
	$(call build,host,sweep)
	build/host/tests/sweep '$(FILTER)'

tables:
	@tools/setup tables
	ls tools/tables/*.py | xargs -n 1 -P $$(nproc) /usr/bin/python3

lint:
	@tools/setup build run test lint
	$(call build,win32,all tests)
	$(call build,clang,all tests)
	ctest --preset clang --parallel $$(nproc)

format:
	@tools/setup test
	@clang-format -i $(SOURCES)

check-format:
	@clang-format --dry-run --Werror $(SOURCES)
