# What `cmake --install` lays out: the header, the libraries, both kinds of import library and a
# CMake package.
include(CMakePackageConfigHelpers)

set(package lib/cmake/lumVM)
install(FILES include/lumvm.h TYPE INCLUDE)
install(TARGETS lumvm EXPORT lumVMTargets INCLUDES DESTINATION include)
if(WIN32)
  install(TARGETS lumcore EXPORT lumVMTargets)
  install(FILES ${short_import_libraries} TYPE LIB)
endif()
install(EXPORT lumVMTargets NAMESPACE lumVM:: DESTINATION ${package})
write_basic_package_version_file(lumVMConfigVersion.cmake COMPATIBILITY SameMinorVersion)
install(FILES cmake/lumVMConfig.cmake ${PROJECT_BINARY_DIR}/lumVMConfigVersion.cmake
        DESTINATION ${package})
