#!/usr/bin/env bash
# Builds the programs and starts the editor with the given arguments (a card
# ".jvd" or a movie ".swf" to open).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
"$root/scripts/build.sh" "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
exec "$root/build/bin/Joyvane" "$@"
