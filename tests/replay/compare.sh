#!/usr/bin/env bash
# compare.sh HOST_BUILD OTHER_BUILD k2|m2|clang: the DLL on one processor path, or the host library
# built by clang, against the host library.
set -euo pipefail
host=$1 other=$2 path=$3
runner=$(dirname "$(realpath "$0")")/../../tools/run-win32
work=$host/replay-$path
declare -A versions=(
  [k2]='version 7 1 1 37466|k2|lumVM SSSE3 (k2)|7.1.1 (r37466)|Sep 27 2012'
  [m2]='version 7 1 1 37466|m2|lumVM Koru (m2)|7.1.1 (r37466)|Sep 28 2012'
)

mkdir -p "$work"
cd "$work"
"$host/tests/record_calls" calls.bin

# The emulator has reciprocal estimates of its own, so both builds run under it or neither does.
emulator=()
if "$runner" --emulated; then emulator=(qemu-x86_64); fi
"${emulator[@]}" "$host/tests/replay" calls.bin >host.txt
if [[ $path == clang ]]; then
  "${emulator[@]}" "$other/tests/replay" calls.bin >other.txt
else
  cp "$other/lumvmk2-7.1.dll" "$other/tests/replay.exe" "$other/tests/$path/lumcore-7.1.dll" .
  sed -i "1c${versions[$path]}" host.txt
  "$runner" done replay.exe calls.bin >other.txt || { tail -n 3 other.txt; exit 1; }
fi
diff host.txt other.txt
