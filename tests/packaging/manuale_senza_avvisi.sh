#!/bin/sh
# man exits 0 even when groff warns, so any word on its error stream fails.
set -eu
avvisi=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$1" 2>&1 >/dev/null)
if [ -n "$avvisi" ]; then
    printf '%s\n' "$avvisi"
    exit 1
fi
