# find_package(lumVM) gives the target lumVM::lumvm. A program that links it needs both DLLs from the
# installation's bin folder at run time.
include(${CMAKE_CURRENT_LIST_DIR}/lumVMTargets.cmake)
