# Shared compile settings for every target of the project.
add_library(tezvan_settings INTERFACE)
target_compile_options(tezvan_settings INTERFACE -Wall -Wextra -Wpedantic)
if(TEZVAN_WERROR)
  target_compile_options(tezvan_settings INTERFACE -Werror)
endif()
target_compile_definitions(tezvan_settings INTERFACE
  QT_NO_CAST_FROM_ASCII QT_NO_CONTEXTLESS_CONNECT QT_NO_URL_CAST_FROM_STRING)
if(TEZVAN_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "TEZVAN_FUZZ needs clang: -DCMAKE_CXX_COMPILER=clang++")
  endif()
  # Every library is instrumented for coverage; the fuzz targets add the fuzzer's main.
  target_compile_options(tezvan_settings INTERFACE -fsanitize=fuzzer-no-link,address,undefined
    -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  target_link_options(tezvan_settings INTERFACE -fsanitize=address,undefined)
elseif(TEZVAN_SANITIZE)
  target_compile_options(tezvan_settings INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer)
  target_link_options(tezvan_settings INTERFACE -fsanitize=address,undefined)
endif()
