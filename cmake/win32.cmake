# The product: the DLL, and the core library beside it.
enable_language(RC)
include(cmake/exports.cmake)

# Windows callers align the stack to 4 bytes. Floats stay off the x87 stack, where a signalling NaN
# would be quieted: none is returned there, and only the listed files use that unit at all.
target_compile_options(lumvm_objects PRIVATE -mincoming-stack-boundary=2 -mpreferred-stack-boundary=2
                                             -mno-fp-ret-in-387 -mno-80387)
set_source_files_properties(${extended_sources} PROPERTIES COMPILE_OPTIONS -m80387)

# A DLL with undecorated stdcall names and no compiler runtime beside it.
function(lumvm_add_dll target name)
  add_library(${target} SHARED ${ARGN})
  set_target_properties(${target} PROPERTIES PREFIX "" OUTPUT_NAME ${name})
  target_link_options(${target} PRIVATE -static -Wl,--kill-at -Wl,--no-insert-timestamp)
endfunction()

# The linker's own import library would ask for the decorated names. So both kinds come from the
# export list: the GNU kind for MinGW, and beside the DLL the short kind, NAME.lib, which the
# Microsoft linker reads (a program of its ABI fails its default /safeseh against the GNU kind).
# short_import_libraries collects the short ones.
find_program(LLVM_DLLTOOL llvm-dlltool REQUIRED)
function(lumvm_write_import_libraries target exports)
  set(short $<TARGET_FILE_DIR:${target}>/$<TARGET_FILE_BASE_NAME:${target}>.lib)
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_DLLTOOL} --kill-at --input-def ${exports} --output-lib $<TARGET_LINKER_FILE:${target}>
    COMMAND ${LLVM_DLLTOOL} -m i386 -k -d ${exports} -l ${short})
  set(short_import_libraries ${short_import_libraries} ${short} PARENT_SCOPE)
endfunction()

lumvm_add_dll(lumcore lumcore-7.1 platform/lumcore.cpp platform/lumcore.def)
lumvm_write_import_libraries(lumcore ${PROJECT_SOURCE_DIR}/platform/lumcore.def)

set(exports ${PROJECT_BINARY_DIR}/lumvm.def)
lumvm_write_exports(${exports})
lumvm_add_dll(lumvm lumvmk2-7.1 frame/math_error_hook.cpp platform/version.rc ${exports})
lumvm_write_import_libraries(lumvm ${exports})
target_link_libraries(lumvm PRIVATE lumvm_objects lumcore)
