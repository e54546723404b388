# Runs make_art into a fresh folder and fails unless both files it makes are, byte for
# byte, the ones committed in the art folder.
#   cmake -DMAKE_ART=PROGRAM -DART=FOLDER -DOUT=FOLDER -P make_art_matches.cmake
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
execute_process(COMMAND ${MAKE_ART} ${OUT} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "make_art ${OUT} failed: ${status}")
endif()
foreach(name start.bmp skalorost.ico)
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${ART}/${name} ${OUT}/${name}
                    RESULT_VARIABLE differs)
    if(differs)
        message(FATAL_ERROR "${OUT}/${name}, as make_art makes it now, is not the committed ${ART}/${name}")
    endif()
    message(STATUS "${name}: the committed file is what make_art makes")
endforeach()
