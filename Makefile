# Vantiqo Pelmory: the two commands are `make run` and `make test`.

FUZZ_SECONDS ?= 60
JOBS ?= 2

.PHONY: run build test tsan fuzz bench deps format clean package soak

deps:
	@scripts/install-deps

# The release build: the program in build/release/cd/ with the sample edition beside it.
build: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS)

run: build
	build/release/cd/vantiqo-pelmory

# A separate build under AddressSanitizer and UndefinedBehaviorSanitizer, and every test.
test: deps
	cmake --preset test
	cmake --build --preset test -j $(JOBS)
	ctest --preset test

# The picture worker's tests under ThreadSanitizer.
tsan: deps
	cmake --preset tsan
	cmake --build --preset tsan -j $(JOBS)
	ctest --preset tsan

# Every fuzz target (or those named in FUZZ_TARGETS) for FUZZ_SECONDS seconds each (clang,
# ASan and UBSan).
fuzz: deps
	cmake --preset fuzz
	cmake --build --preset fuzz -j $(JOBS)
	scripts/run-fuzzers build/fuzz $(FUZZ_SECONDS) $(FUZZ_TARGETS)

# Every benchmark program, five repetitions, medians beside the plain way of doing the job.
bench: deps
	cmake --preset bench
	cmake --build --preset bench -j $(JOBS)
	for b in build/bench/bench/*_bench; do \
	  $$b --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
	      --benchmark_out=$$b.json --benchmark_out_format=json || exit 1; \
	done
	scripts/bench-ratios build/bench/bench/*_bench.json

# The Debian package of the release build, in build/release/package/, checked with lintian.
package: build
	@scripts/install-deps package
	scripts/make-package build/release

# The installed release program left running under Xvfb, its resident size sampled every
# minute; SOAK_MINUTES (default 60) long. Not part of make test.
SOAK_MINUTES ?= 60
soak: build
	scripts/soak build/release $(SOAK_MINUTES)

format:
	find src tools tests bench fuzz -name '*.cpp' -o -name '*.h' | xargs clang-format -i

clean:
	rm -rf build
