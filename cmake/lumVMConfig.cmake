# find_package(lumVM) gives the target lumVM::lumvm, and on Windows lumVM::lumcore. A program that
# links them needs both DLLs from the installation's bin folder at run time.
include(${CMAKE_CURRENT_LIST_DIR}/lumVMTargets.cmake)

# The targets name the GNU kind of import library, which MinGW links. Any other toolchain for Windows
# is of the Microsoft ABI, whose linker fails its default /safeseh against that kind, so there they
# name the short kind beside it: NAME.lib for libNAME.dll.a.
if(WIN32 AND NOT MINGW)
  foreach(target lumVM::lumvm lumVM::lumcore)
    get_target_property(configurations ${target} IMPORTED_CONFIGURATIONS)
    foreach(configuration ${configurations})
      get_target_property(gnu ${target} IMPORTED_IMPLIB_${configuration})
      string(REGEX REPLACE "lib([^/]+)\\.dll\\.a$" "\\1.lib" short "${gnu}")
      set_target_properties(${target} PROPERTIES IMPORTED_IMPLIB_${configuration} "${short}")
    endforeach()
  endforeach()
endif()
