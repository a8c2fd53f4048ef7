# Runs the layer check on the fixture tree, whose planted breaches it must all report, each with its file and
# line, and nothing else.
execute_process(COMMAND ${CHECK} fixture RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
file(READ expected.txt expected)
if(NOT result EQUAL 1 OR NOT output STREQUAL expected)
    message(FATAL_ERROR "The check exited with ${result} and said:\n${output}\nIt should exit with 1 and say:\n${expected}")
endif()
