#!/usr/bin/env bash
# run.sh WIN32_BUILD WORK_DIR: installs the Windows build in WORK_DIR, builds client.c against the
# installation for the Microsoft ABI, with clang and lld-link and then through the CMake package
# with clang-cl, and runs both under Wine.
set -euo pipefail
here=$(dirname "$(realpath "$0")") win32=$1 work=$2
prefix=$work/install
rm -rf "$work"
mkdir -p "$work"
cmake --install "$win32" --prefix "$prefix" >/dev/null

# Of the system only what the program calls, in the same short form.
llvm-dlltool -m i386 -k -d "$here/kernel32.def" -l "$work/kernel32.lib"
clang --target=i686-pc-windows-msvc -std=c99 -O2 -Wall -Wextra -pedantic -Werror \
  -I "$prefix/include" -c "$here/client.c" -o "$work/client.obj"
# The linker's defaults stand, /safeseh among them. With no C runtime, the program has its own entry.
lld-link /nologo /nodefaultlib /entry:start /subsystem:console "$work/client.obj" \
  "$prefix/lib/lumvmk2-7.1.lib" "$prefix/lib/lumcore-7.1.lib" "$work/kernel32.lib" \
  /out:"$prefix/bin/client.exe"
"$here/../../tools/run-win32" 'all results were right' "$prefix/bin/client.exe"

# The package has to name the short import libraries, or /safeseh fails. A release build has no
# run-time checks that would call a C runtime.
cmake -S "$here" -B "$work/cmake" -G Ninja --toolchain "$here/clang-cl.cmake" \
  -DCMAKE_BUILD_TYPE=Release -DCMAKE_PREFIX_PATH="$prefix" -DKERNEL32="$work/kernel32.lib" \
  -DCMAKE_RUNTIME_OUTPUT_DIRECTORY="$prefix/bin" >/dev/null
cmake --build "$work/cmake"
"$here/../../tools/run-win32" 'all results were right' "$prefix/bin/package_client.exe"
