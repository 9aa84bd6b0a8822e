# The Microsoft ABI for 32-bit x86 with clang-cl and lld-link, for a program without a C runtime.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86)
# Debian names clang-cl only with its version, beside the real clang.
find_program(CLANG clang REQUIRED)
file(REAL_PATH ${CLANG} clang)
get_filename_component(llvm ${clang} DIRECTORY)
set(CMAKE_C_COMPILER ${llvm}/clang-cl)
set(CMAKE_C_COMPILER_TARGET i686-pc-windows-msvc)
# With no C runtime to link a program, CMake checks the compiler by building a library.
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)
