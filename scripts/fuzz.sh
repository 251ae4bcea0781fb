#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs each for SECONDS seconds, one after
# the other, within the time and memory budget of every input.
#
#   scripts/fuzz.sh SECONDS [TARGET...]
#
# Each target starts from its seeds in fuzz/corpus/TARGET and its dictionary
# fuzz/TARGET.dict when there is one; what it learns goes to
# build-fuzz/corpus/TARGET, and inputs that crash, hang or take too much
# memory to build-fuzz/findings/TARGET. Exits non-zero when a target found
# something.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:?usage: scripts/fuzz.sh SECONDS [TARGET...]}
shift
targets=("$@")
[[ ${#targets[@]} -gt 0 ]] ||
  targets=(swf_reader_fuzz movie_trailer_fuzz card_generation_fuzz wav_reader_fuzz jpeg_check_fuzz)

build="$here/build-fuzz"
cmake -S "$here/fuzz" -B "$build" -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ >/dev/null
nice -n 10 cmake --build "$build" --target "${targets[@]}"

# fontconfig keeps a few bytes of its configuration for the whole process,
# as the sanitized test run knows too.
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
  echo "== $target for $seconds s"
  if ! nice -n 10 "$build/$target" "${options[@]}" "$corpus" "$here/fuzz/corpus/$name"; then
    echo "== $target found something: see $findings"
    status=1
  fi
done
exit $status
