#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each for SECONDS (default 60)
# within the readers' budgets: 512 MB and 2 s an input, inputs up to 1 MB.
#   fuzz.sh [SECONDS] [TARGET...]
# The seed corpus of a target is fuzz/corpus/TARGET and stays as committed;
# what a run learns goes to build-fuzz/corpus/TARGET. A crash, a leak, a
# timeout or an input over the memory budget fails the run and leaves the
# input in build-fuzz/findings/: minimise it (-minimize_crash=1) and make it
# a regression test.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
shift || true
build="$root/build-fuzz"

cmake -S "$root/fuzz" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build "$build"

targets=("$@")
if [[ ${#targets[@]} -eq 0 ]]; then
    mapfile -t targets < <(find "$build" -maxdepth 1 -type f -name '*_fuzz' -executable \
        -printf '%f\n' | sort)
fi

mkdir -p "$build/findings"
for target in "${targets[@]}"; do
    corpus="$build/corpus/$target"
    mkdir -p "$corpus"
    options=(-max_total_time="$seconds" -rss_limit_mb=512 -timeout=2 -max_len=1048576
             -artifact_prefix="$build/findings/$target-" -print_final_stats=1)
    [[ -f "$root/fuzz/$target.dict" ]] && options+=(-dict="$root/fuzz/$target.dict")
    seeds=()
    [[ -d "$root/fuzz/corpus/$target" ]] && seeds+=("$root/fuzz/corpus/$target")
    echo "fuzzing $target for ${seconds}s"
    if ! "$build/$target" "${options[@]}" "$corpus" "${seeds[@]}" >"$build/$target.log" 2>&1; then
        tail -n 40 "$build/$target.log"
        echo "fuzz target $target found a fault; see $build/findings/"
        exit 1
    fi
    grep -E 'stat::number_of_executed_units|stat::peak_rss_mb' "$build/$target.log" |
        sed "s/^/  $target: /"
done
