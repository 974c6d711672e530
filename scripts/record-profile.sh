#!/usr/bin/env bash
# Runs an instrumented program on the project's own texts, and leaves in PROFILE-FOLDER the counts that a release build
# is optimised with: every example sentence of the rules, the corrected forms too, with all three views, and the docs
# as Markdown. Only what the repository holds is read, so that the profile is the same wherever the build runs.
# Usage: record-profile.sh PROGRAM PROFILE-FOLDER
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
program=$1
profile=$2

# Counts add up across runs: a profile of an older build must not mix with this one.
rm -rf "$profile"
mkdir -p "$profile"
texts=$(mktemp -d)
trap 'rm -rf "$texts"' EXIT

# "fixes WRONG => RIGHT" gives two sentences, "leaves RIGHT" one.
find "$root/data/rules" -name '*.rules' -print0 | sort -z | xargs -0 sed -n \
  -e 's/^[[:space:]]*fixes[[:space:]]\+\(.*\) => \(.*\)$/\1\n\2/p' \
  -e 's/^[[:space:]]*leaves[[:space:]]\+//p' >"$texts/examples.txt"

# A check with findings ends with status 1.
run() { "$program" "$@" >/dev/null || [ $? -eq 1 ]; }
run check --view language,typography,style --jobs 1 "$texts/examples.txt"
run check --jobs 1 "$root"/README.md "$root"/docs/*.md
touch "$profile/recorded"
