# CMake package file of verdane: find_package(verdane) gives the target verdane::verdane.
include("${CMAKE_CURRENT_LIST_DIR}/verdaneTargets.cmake")
