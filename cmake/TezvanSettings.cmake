# Shared compile settings for every target of the project.
add_library(tezvan_settings INTERFACE)
target_compile_options(tezvan_settings INTERFACE -Wall -Wextra -Wpedantic)
target_compile_definitions(tezvan_settings INTERFACE
  QT_NO_CAST_FROM_ASCII QT_NO_CONTEXTLESS_CONNECT QT_NO_URL_CAST_FROM_STRING)
if(TEZVAN_SANITIZE)
  target_compile_options(tezvan_settings INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer)
  target_link_options(tezvan_settings INTERFACE -fsanitize=address,undefined)
endif()

# Adds a subdirectory only when it already holds a CMakeLists.txt, so that a
# subsystem can grow its own build file without touching its parent's.
# TEZVAN_SKIP lists folders (relative to the source root) to leave out of a
# developer's build, e.g. -DTEZVAN_SKIP="common/report;store/shell".
set(TEZVAN_SKIP "" CACHE STRING "Folders left out of the build")
function(tezvan_add_subdirectories)
  foreach(dir IN LISTS ARGN)
    file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/${dir})
    if(rel IN_LIST TEZVAN_SKIP)
      continue()
    endif()
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt)
      add_subdirectory(${dir})
    endif()
  endforeach()
endfunction()
