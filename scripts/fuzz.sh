#!/bin/sh
# Fuzzes the project file reader and the JSON importer for SECONDS seconds between them (half
# each), starting from the seed corpora in tests/fuzz_corpus/ and fuzz/json_corpus/. New
# interesting inputs go to build/fuzz/corpus and build/fuzz/corpus_json (the seeds stay as
# they are); a crash, leak, hang or broken round trip stops that target's run, leaves the input
# in build/fuzz/findings/ and makes the script exit non-zero. Add such an input to the seeds
# once the fault is fixed.
set -eu
cd "$(dirname "$0")/.."
if [ $# -ne 1 ]; then
    echo "usage: scripts/fuzz.sh SECONDS" >&2
    exit 2
fi
seconds=$1
reader_seconds=$(((seconds + 1) / 2))
json_seconds=$((seconds - reader_seconds))
[ "$json_seconds" -gt 0 ] || json_seconds=1

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --target fuzz_project_reader fuzz_project_json
mkdir -p build/fuzz/corpus build/fuzz/corpus_json build/fuzz/findings

status=0
build/fuzz/fuzz/fuzz_project_reader \
    -max_total_time="$reader_seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
    -dict=fuzz/dvb.dict -print_final_stats=1 \
    -artifact_prefix=build/fuzz/findings/ \
    build/fuzz/corpus tests/fuzz_corpus || status=1
build/fuzz/fuzz/fuzz_project_json \
    -max_total_time="$json_seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
    -dict=fuzz/json.dict -print_final_stats=1 \
    -artifact_prefix=build/fuzz/findings/json- \
    build/fuzz/corpus_json fuzz/json_corpus || status=1
exit $status
