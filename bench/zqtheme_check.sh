#!/usr/bin/env bash
# Times zqtheme check: one call that checks 1,000 theme files (target: at most 1 ms a file), and
# one check process of one file against a bare QCoreApplication program's start (target: at most
# 2x). Prints the medians over the rounds.
#
#   bench/zqtheme_check.sh [ROUNDS]      (default 15; the build goes to build/)
set -euo pipefail
cd "$(dirname "$0")/.."

rounds=${1:-15}
case $rounds in '' | *[!0-9]* | 0)
    echo "usage: bench/zqtheme_check.sh [ROUNDS]" >&2
    exit 2
    ;;
esac

cmake --build build --target zqtheme bare_core >/dev/null
zqtheme=build/cli/zqtheme
bare=build/bench/bare_core

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export XDG_DATA_HOME=$scratch/data XDG_CONFIG_HOME=$scratch/config

# 1,000 theme files: the six built-in themes in turn.
mapfile -t builtins < <("$zqtheme" builtins)
for b in "${!builtins[@]}"; do
    "$zqtheme" export "Internal - ${builtins[b]}" "$scratch/builtin-$b.thm"
done
files=()
for ((i = 0; i < 1000; ++i)); do
    file=$scratch/themes/theme-$i.thm
    mkdir -p "$scratch/themes"
    cp "$scratch/builtin-$((i % ${#builtins[@]})).thm" "$file"
    files+=("$file")
done

now() { date +%s%N; }
elapsed() { # command...: milliseconds, whatever its exit status
    local start end
    start=$(now)
    "$@" >/dev/null || true
    end=$(now)
    awk -v a="$start" -v b="$end" 'BEGIN { printf "%.3f\n", (b - a) / 1e6 }'
}
median() {
    sort -n "$1" | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# Warm-up runs, so that neither pays alone for cold file caches.
"$zqtheme" check "${files[@]}" >/dev/null
"$bare"
for ((round = 1; round <= rounds; ++round)); do
    elapsed "$zqtheme" check "${files[@]}" >>"$scratch/many"
    elapsed "$zqtheme" check "${files[0]}" >>"$scratch/one"
    elapsed "$bare" >>"$scratch/bare"
done

many=$(median "$scratch/many")
one=$(median "$scratch/one")
bareTime=$(median "$scratch/bare")
echo "rounds: $rounds"
printf 'check of 1000 theme files in one call: %8.1f ms   %.3f ms a file (target 1)\n' \
    "$many" "$(awk -v a="$many" 'BEGIN { print a / 1000 }')"
printf 'one check process: %.1f ms   bare QCoreApplication: %.1f ms   ratio %.2f (target 2)\n' \
    "$one" "$bareTime" "$(awk -v a="$one" -v b="$bareTime" 'BEGIN { print a / b }')"
