#!/usr/bin/env bash
# Fails when a C++ file of the project is not formatted as .clang-format says.
# Lists the files; `clang-format -i FILE` formats one.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
mapfile -t files < <(git ls-files -- '*.cpp' '*.h')
[[ ${#files[@]} -eq 0 ]] && exit 0
if ! unformatted=$(clang-format --dry-run --Werror "${files[@]}" 2>&1); then
    grep -oE '^[^ :]+\.(cpp|h):[0-9]+:' <<<"$unformatted" | cut -d: -f1 | sort -u |
        sed 's/^/not formatted: /'
    exit 1
fi
