#!/usr/bin/env bash
# Line coverage of a fuzz target over corpus folders, per source file.
# Usage: fuzz/coverage.sh BUILD TARGET CORPUS... (BUILD configured with
# -DLANSHAN_FUZZ=ON -DLANSHAN_FUZZ_COVERAGE=ON, TARGET built there).
set -euo pipefail
build=$1 target=$2
shift 2
binary=$build/fuzz/$target
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
LLVM_PROFILE_FILE="$work/%p.profraw" TMPDIR=$work "$binary" -runs=0 "$@" >/dev/null 2>&1
llvm-profdata merge -sparse "$work"/*.profraw -o "$work/merged.profdata"
llvm-cov report "$binary" -instr-profile="$work/merged.profdata" \
  -ignore-filename-regex='^/usr/|/fuzz/'
