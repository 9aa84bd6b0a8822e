#!/usr/bin/env bash
# compare.sh HOST_BUILD WIN32_BUILD k2|m2: the DLL, on one processor path, against the host library.
set -euo pipefail
host=$1 win32=$2 path=$3
runner=$(dirname "$(realpath "$0")")/../../tools/run-win32
work=$host/replay-$path
declare -A versions=(
  [k2]='version 7 1 1 37466|k2|lumVM SSSE3 (k2)|7.1.1 (r37466)|Sep 27 2012'
  [m2]='version 7 1 1 37466|m2|lumVM Koru (m2)|7.1.1 (r37466)|Sep 28 2012'
)

mkdir -p "$work"
cd "$work"
cp "$win32/lumvmk2-7.1.dll" "$win32/tests/replay.exe" "$win32/tests/$path/lumcore-7.1.dll" .
"$host/tests/record_calls" calls.bin

# The emulator has reciprocal estimates of its own, so both builds run under it or neither does.
emulator=()
if "$runner" --emulated; then emulator=(qemu-x86_64); fi
"${emulator[@]}" "$host/tests/replay" calls.bin | sed "1c${versions[$path]}" >host.txt
"$runner" done replay.exe calls.bin >win32.txt || { tail -n 3 win32.txt; exit 1; }
diff host.txt win32.txt
