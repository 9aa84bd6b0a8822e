#!/usr/bin/env bash
# binaries.sh HOST_BUILD WIN32_BUILD: what the two libraries export, import and carry.
set -euo pipefail
export LC_ALL=C
host=$1 win32=$2 dll=$2/lumvmk2-7.1.dll tools=i686-w64-mingw32
header=$(dirname "$(realpath "$0")")/../include/lumvm.h

expect() { diff <(echo "$2") <(echo "$3") || { echo "wrong: $1"; exit 1; }; }

declared=$(grep -oP 'LUM_CALL \Klum\w+' "$header" | sort)
# Programs may import by ordinal, which a name added or dropped would shift.
expect "number of functions" 391 "$(wc -l <<<"$declared")"
expect "host exports" "$declared" "$(nm -D --defined-only -j "$host/liblumvm.so" | sort)"
expect "DLL exports" "$declared" "$($tools-objdump -p "$dll" | grep -oP '^\t\[ *\d+\] \K\w+$' | sort)"
expect "DLL imports" "KERNEL32.dll lumcore-7.1.dll msvcrt.dll" \
  "$($tools-objdump -p "$dll" | grep -oP 'DLL Name: \K.*' | sort | xargs)"

# No math function, no heap, and no floating-point routine of the compiler's, which would return its
# result in a register where the DLL's code doesn't look for it.
objects=$(find "$win32/CMakeFiles/lumvm_objects.dir" -name '*.obj')
expect "outside symbols" "" "$($tools-nm -u -j $objects | sort -u |
  grep -vE '^$|:$|^__ZN5lumvm|^_lumGetEnabledCpuFeatures@0$|^_mem(cpy|set|move)$|^___(chkstk_ms|u?(div|mod|divmod)di[34])$' || true)"

# An Extended result lies partly in ecx, so no epilogue of these routines may use that register.
expect "functions that restore the stack through ecx" "" "$($tools-objdump -dC \
  $(grep -E '/complex/(ext|scalar)/' <<<"$objects") | awk '/>:$/ { f = $0 } /lea .*\(%ecx\),%esp/ { print f }')"

expect "version resource" $'7,1,1,1004\n7.1.1 (r37466)' "$(strings -el "$dll" | grep '^7[,.]1')"

$tools-strip -o "$host/stripped.dll" "$dll"
(($(stat -c %s "$host/stripped.dll") < 3 * 1024 * 1024)) || { echo "the DLL passes 3 MiB"; exit 1; }
