# Runs the font generator into the build tree and fails when its output differs
# from the committed core/qe_builtinfonts_data.cpp.
#   cmake -DGENERATOR=... -DFONTS=... -DOUTPUT=... -DCOMMITTED=... -P check_fontgen.cmake
execute_process(COMMAND ${GENERATOR} ${FONTS} ${OUTPUT} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
	message(FATAL_ERROR "vanu_fontgen failed (${status})")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUTPUT} ${COMMITTED}
	RESULT_VARIABLE differs)
if(NOT differs EQUAL 0)
	message(FATAL_ERROR "${COMMITTED} is not the generator's output: regenerate it with\n"
		"  ${GENERATOR} ${FONTS} ${COMMITTED}")
endif()
