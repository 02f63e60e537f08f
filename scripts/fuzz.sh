#!/bin/sh
# Fuzzes the project file reader for SECONDS seconds, starting from the seed corpus in
# tests/fuzz_corpus/. New interesting inputs go to build/fuzz/corpus (the seeds stay as they are);
# a crash, leak, hang or broken round trip stops the run, leaves the input in build/fuzz/ and
# exits non-zero. Add such an input to tests/fuzz_corpus/ once the fault is fixed.
set -eu
cd "$(dirname "$0")/.."
if [ $# -ne 1 ]; then
    echo "usage: scripts/fuzz.sh SECONDS" >&2
    exit 2
fi
seconds=$1

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz
mkdir -p build/fuzz/corpus build/fuzz/findings
exec build/fuzz/fuzz/fuzz_project_reader \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
    -dict=fuzz/dvb.dict -print_final_stats=1 \
    -artifact_prefix=build/fuzz/findings/ \
    build/fuzz/corpus tests/fuzz_corpus
