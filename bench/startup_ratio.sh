#!/usr/bin/env bash
# Compares the designer's start-up with a bare Qt Widgets window that has the same bars: the time
# until the main window is mapped and painted, and the resident memory at that moment. The two
# programs alternate over several rounds under one Xvfb server; the script prints the medians and
# their ratios (designer / bare). Target: both ratios at most 1.3.
#
#   bench/startup_ratio.sh [ROUNDS]      (default 9; the build goes to build/)
set -euo pipefail
cd "$(dirname "$0")/.."

rounds=${1:-9}
case $rounds in '' | *[!0-9]* | 0)
    echo "usage: bench/startup_ratio.sh [ROUNDS]" >&2
    exit 2
    ;;
esac

if [ -z "${ZQ_STARTUP_UNDER_XVFB:-}" ]; then
    command -v xvfb-run >/dev/null || {
        echo "startup_ratio.sh needs xvfb-run (Debian package xvfb)" >&2
        exit 1
    }
    cmake --build build --target zq-tessel-theme-designer bare_window startup_probe >/dev/null
    ZQ_STARTUP_UNDER_XVFB=1 exec xvfb-run -a -s "-screen 0 1600x1000x24" "$0" "$rounds"
fi

designer=build/app/zq-tessel-theme-designer
bare=build/bench/bare_window
probe=build/bench/startup_probe

# The designer's log, settings and runtime files stay in a folder of their own.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
chmod 700 "$scratch"
export XDG_DATA_HOME=$scratch/data XDG_CONFIG_HOME=$scratch/config XDG_RUNTIME_DIR=$scratch

# One warm-up run of each, so that neither pays alone for cold file caches.
"$probe" "$designer" --no-splash >/dev/null
"$probe" "$bare" >/dev/null

for ((round = 1; round <= rounds; ++round)); do
    "$probe" "$designer" --no-splash >>"$scratch/designer"
    "$probe" "$bare" >>"$scratch/bare"
done

median() { # column file
    cut -d' ' -f"$1" "$2" | sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

designerTime=$(median 1 "$scratch/designer")
bareTime=$(median 1 "$scratch/bare")
designerMemory=$(median 2 "$scratch/designer")
bareMemory=$(median 2 "$scratch/bare")

echo "rounds: $rounds"
printf 'time to painted window:  designer %8.1f ms   bare %8.1f ms   ratio %.2f\n' \
    "$designerTime" "$bareTime" "$(awk -v a="$designerTime" -v b="$bareTime" 'BEGIN { print a / b }')"
printf 'resident memory:         designer %8.0f KiB  bare %8.0f KiB  ratio %.2f\n' \
    "$designerMemory" "$bareMemory" "$(awk -v a="$designerMemory" -v b="$bareMemory" 'BEGIN { print a / b }')"
