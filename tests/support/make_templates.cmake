# Builds the two template databases the tests copy from.
foreach(kind SEED DEMO)
  file(REMOVE ${${kind}})
  get_filename_component(dir ${${kind}} DIRECTORY)
  file(MAKE_DIRECTORY ${dir})
  set(extra)
  if(kind STREQUAL DEMO)
    set(extra --demo)
  endif()
  execute_process(COMMAND ${TOOL} create ${${kind}} --admin-user YONETICI --admin-password ad123
                          --manager-password md456 ${extra}
                  RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "tezvan-db create ${${kind}} failed (${rc})")
  endif()
endforeach()
