#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs each for SECONDS seconds, one after
# the other, within the budget of every input: 512 MB, 2 s, up to 1 MB.
#
#   scripts/fuzz.sh SECONDS [TARGET...]
#
# Without targets, every *_fuzz program of the fuzz project runs. Target
# NAME_fuzz starts from its seeds in fuzz/corpus/NAME and its dictionary
# fuzz/NAME.dict when there is one; what it learns goes to
# build-fuzz/corpus/NAME, and inputs that crash, hang or take too much memory
# to build-fuzz/findings/NAME: minimise them (-minimize_crash=1) and make
# them regression tests. Exits non-zero when a target found something.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:?usage: scripts/fuzz.sh SECONDS [TARGET...]}
shift
build="$here/build-fuzz"

cmake -S "$here/fuzz" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ >/dev/null
targets=("$@")
if [[ ${#targets[@]} -eq 0 ]]; then
  nice -n 10 cmake --build "$build"
  mapfile -t targets < <(find "$build" -maxdepth 1 -type f -name '*_fuzz' -executable \
    -printf '%f\n' | sort)
else
  nice -n 10 cmake --build "$build" --target "${targets[@]}"
fi

# fontconfig keeps a few bytes of its configuration and its font cache for the
# whole process, as the sanitized test run knows too.
export LSAN_OPTIONS="suppressions=$here/tests/sanitizer/lsan-suppressions.txt${LSAN_OPTIONS:+:$LSAN_OPTIONS}"

status=0
for target in "${targets[@]}"; do
  name=${target%_fuzz}
  corpus="$build/corpus/$name"
  findings="$build/findings/$name"
  mkdir -p "$corpus" "$findings"
  options=(-max_total_time="$seconds" -rss_limit_mb=512 -timeout=2 -max_len=1048576
           -artifact_prefix="$findings/" -print_final_stats=1)
  [[ -f "$here/fuzz/$name.dict" ]] && options+=(-dict="$here/fuzz/$name.dict")
  seeds=()
  [[ -d "$here/fuzz/corpus/$name" ]] && seeds+=("$here/fuzz/corpus/$name")
  echo "== $target for $seconds s"
  if ! nice -n 10 "$build/$target" "${options[@]}" "$corpus" "${seeds[@]}" \
      >"$build/$name.log" 2>&1; then
    tail -n 40 "$build/$name.log"
    echo "== $target found something: see $findings"
    status=1
  fi
  grep -E 'stat::number_of_executed_units|stat::peak_rss_mb' "$build/$name.log" |
    sed "s/^/   /" || true
done
exit $status
