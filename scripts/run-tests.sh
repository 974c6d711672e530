#!/usr/bin/env bash
# Runs a GoogleTest program in one shard a core, and prints the output of the shards that fail.
set -uo pipefail
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT
shards=$(nproc)
for ((i = 0; i < shards; ++i)); do
  GTEST_TOTAL_SHARDS=$shards GTEST_SHARD_INDEX=$i "$@" --gtest_brief=1 >"$logs/$i" 2>&1 &
  pids[i]=$!
done
status=0
for i in "${!pids[@]}"; do
  wait "${pids[i]}" || { status=1 && cat "$logs/$i"; }
done
cat "$logs"/* | awk -v status=$status '
  /^\[  PASSED  \]/ { passed += $4 }
  /^\[  FAILED  \].*ms\)$/ { ++failed }
  END { printf "%d passed, %d failed\n", passed, (failed ? failed : status) }'
exit $status
