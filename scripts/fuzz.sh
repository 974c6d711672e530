#!/usr/bin/env bash
# fuzz.sh BUILD SECONDS [TARGET...]: runs each fuzz target for so long, several at a time.
# What a target has learnt stays in BUILD/fuzz for the next run, beside its log and any input that broke it.
set -uo pipefail
build=$1 seconds=$2
shift 2
(($#)) || set -- $(basename -s _fuzz.cpp fuzz/*_fuzz.cpp)

# An input of a data file's target: a byte that picks the reader, then either a list of 8-byte alterations (position,
# scale, mask, repetitions, step; see tests/support/damaged_file.h) or, after an odd byte 2k+1, what follows the
# file's first k bytes. The damaged copy of the built file needs no samples; these seeds only make the first runs
# reach every reader's header, middle and end, where a blind start spends its budget on the first bytes.
data_seeds() {
  local readers=$1 folder=$2 reader seed
  local -a seeds=(
    '\x00\x08\x00\x00\x00\x00\xff\x07\x00' '\x00\x10\x00\x00\x00\x00\x80\x03\x00'
    '\x00\xff\xff\xff\xff\x18\x01\x00\x00' '\x00\xff\xff\xff\xff\x14\x01\x00\x00'
    '\x00\xff\xff\xff\xff\x10\xff\x0f\x00' '\x00\xff\xff\xff\xff\x0c\x01\x00\x00'
    '\x00\xff\xff\xff\xff\x09\xff\x0f\x00' '\x00\xff\xff\xff\xff\x08\x04\x03\x3f'
    '\x00\xff\xff\xff\xff\x98\xff\x03\x00' '\x00\xff\xff\xff\xff\x9f\x01\x00\x00'
    '\x11\x00\x00\x00\x00\x00\x00\x00\x00' '\x21\xff\xff\xff\xff\xff\xff\xff\xff'
    '\x31\x00\x00\x00\x00\x00\x00\x00\x00' '\x41\x01\x00\x00\x00\x01\x00\x00\x00'
    '\x81\x00\x00\x00\x00\x00\x00\x00\x00' '\xff\x7f\x7f\x7f\x7f\x7f\x7f\x7f\x7f'
  )
  for ((reader = 0; reader < readers; ++reader)); do
    for seed in "${!seeds[@]}"; do
      printf "\\x$(printf %02x "$reader")${seeds[seed]}" >"$folder/seed-$reader-$seed"
    done
  done
}

# Sentences go eight to a paragraph, so that a run reaches many rules and the corpus is read in a few seconds.
write_seeds() {
  local seed
  case $1 in
    analyser | text)
      find data/rules -name '*.rules' | sort | xargs sed -nE 's/^ +(fixes|leaves) +//p' | sed -n 's/ => .*//; 1~4p' |
        paste -d ' ' - - - - - - - - | cat - fuzz/seeds/sentences.txt fuzz/seeds/paragraphs.txt |
        split -l 1 -a 4 - "$2/seed-" ;;
    models) data_seeds 5 "$2" ;;
    rule_file) data_seeds 2 "$2" ;;
    settings) for format in xml json; do "$build/parlix-en" settings --$format >"$2/seed.$format"; done ;;
    personal_dictionary) cp fuzz/seeds/personal.txt "$2" ;;
    # A first byte whose three lowest bits are set repeats the rest, into lines long enough to be cut: with a
    # byte-order mark, within a word, a character or an invalid sequence.
    line_reader)
      local -a texts=(
        '\x00Hello there.\n- an item\r\n```\na apple\n```\n\n\tend' '\x87\xef\xbb\xbfword word. '
        '\xffabc' '\x57caf\xe9 ' '\x47\xf0\x9f\x98\x80' '\x67One sentence. Two.' '\x00\xef\xbb\xbf\n\r\n\n'
        '\x87- item\r' '\x97\xe2\x80\xae\xc3' '\x00caf\xc3\xa9 &amp; &rsquo;s\n&#x27;'
      )
      for seed in "${!texts[@]}"; do printf "${texts[seed]}" >"$2/seed-$seed"; done ;;
    markdown_reader) cp README.md docs/*.md tests/host/markdown/*.md "$2" ;;
    shown_names) printf 'notes/caf\xe9 new\nline "a\\b" \xe2\x80\xae\xc2\x9b\x1b[2J.txt' >"$2/seed" ;;
  esac
}

# A run of these loads and uses whole models or the whole checker, some hundred times slower than the readers of
# small files: they get a longer budget to reach as deep.
budget() {
  case $1 in
    analyser | models | rule_file) echo $((seconds * 10)) ;;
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
export -f run write_seeds data_seeds budget
printf '%s\n' "$@" | xargs -P "${JOBS:-$(nproc)}" -n 1 bash -c 'run "$0"'
