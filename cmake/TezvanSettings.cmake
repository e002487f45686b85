# Shared compile settings for every target of the project.
add_library(tezvan_settings INTERFACE)
target_compile_options(tezvan_settings INTERFACE -Wall -Wextra -Wpedantic)
target_compile_definitions(tezvan_settings INTERFACE
  QT_NO_CAST_FROM_ASCII QT_NO_CONTEXTLESS_CONNECT QT_NO_URL_CAST_FROM_STRING)
if(TEZVAN_SANITIZE)
  target_compile_options(tezvan_settings INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer)
  target_link_options(tezvan_settings INTERFACE -fsanitize=address,undefined)
endif()
