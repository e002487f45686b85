# Builds the two template databases the tests copy from: SEED (what a new
# store gets) and DEMO (the demo store).
function(make_template path)
  file(REMOVE ${path})
  get_filename_component(dir ${path} DIRECTORY)
  file(MAKE_DIRECTORY ${dir})
  execute_process(COMMAND ${TOOL} create ${path} --admin-user YONETICI --admin-password ad123
                          --manager-password md456 ${ARGN}
                  RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "tezvan-db create ${path} failed (${rc})")
  endif()
endfunction()
make_template(${SEED})
make_template(${DEMO} --demo)
