#!/usr/bin/env bash
# fuzz.sh BUILD SECONDS [TARGET...]: runs each fuzz target for so long, several at a time.
# What a target has learnt stays in BUILD/fuzz for the next run, beside its log and any input that broke it.
set -uo pipefail
build=$1 seconds=$2
shift 2
(($#)) || set -- $(basename -s _fuzz.cpp fuzz/*_fuzz.cpp)

# The targets for data files need no seeds: they start from the built data.
write_seeds() {
  case $1 in
    analyser | text)
      find data/rules -name '*.rules' | sort | xargs sed -nE 's/^ +(fixes|leaves) +//p' | sed -n 's/ => .*//; 1~4p' |
        cat - fuzz/seeds/sentences.txt | split -l 1 -a 4 - "$2/seed-" ;;
    settings) for format in xml json; do "$build/parlix-en" settings --$format >"$2/seed.$format"; done ;;
    personal_dictionary) cp fuzz/seeds/personal.txt "$2" ;;
  esac
}

# A run of these loads and uses whole models or the whole checker, some hundred times slower than the readers of
# small files: they get a longer budget to reach as deep.
budget() {
  case $1 in
    analyser | models | rule_file) echo $((seconds * 4)) ;;
    *) echo "$seconds" ;;
  esac
}

run() {
  local work=$build/fuzz/$1
  mkdir -p "$work"/{corpus,tmp}
  write_seeds "$1" "$work/corpus"
  TMPDIR=$work/tmp "$build/$1_fuzz" "$work/corpus" -artifact_prefix="$work/" -max_total_time="$(budget "$1")" \
    -max_len="$([[ $1 == settings ]] && echo 16384 || echo 512)" -len_control=0 -timeout=60 \
    -malloc_limit_mb=1024 -rss_limit_mb=4096 >"$work/log" 2>&1
  local status=$?
  rm -rf "$work/tmp"
  ((status == 0)) && echo "$1: $(grep -E '^Done' "$work/log")" && return
  echo "$1: FAILED, see $work/log"
  grep -E '^SUMMARY|Test unit written' "$work/log"
  return 1
}

export build seconds
export -f run write_seeds budget
printf '%s\n' "$@" | xargs -P "${JOBS:-$(nproc)}" -n 1 bash -c 'run "$0"'
