# Copies HEADER into WORK_DIR with ENTRY added as the first entry of the list LIST (no
# entry when LIST is empty) and compiles a file that includes the copy. With EXPECT
# empty the compile must succeed without warnings; otherwise it must fail with EXPECT in
# its messages.
file(READ ${HEADER} text)
if(LIST)
    set(define_line "#define ${LIST}(X) \\\n")
    string(FIND "${text}" "${define_line}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "${HEADER} has no line '#define ${LIST}(X) \\'")
    endif()
    string(REPLACE "${define_line}" "${define_line}    ${ENTRY} \\\n" text "${text}")
endif()
file(MAKE_DIRECTORY ${WORK_DIR})
get_filename_component(header_name ${HEADER} NAME)
file(WRITE ${WORK_DIR}/${header_name} "${text}")
file(WRITE ${WORK_DIR}/probe.cpp "#include \"${header_name}\"\nint main() { return 0; }\n")
execute_process(
    COMMAND ${CXX} -std=c++20 -Wall -Wextra -Werror -fsyntax-only -I${WORK_DIR} ${WORK_DIR}/probe.cpp
    RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(EXPECT STREQUAL "")
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "the header did not compile:\n${err}")
    endif()
else()
    if(result EQUAL 0)
        message(FATAL_ERROR "the header compiled with ${ENTRY} added to ${LIST}")
    endif()
    string(FIND "${err}" "${EXPECT}" found)
    if(found EQUAL -1)
        message(FATAL_ERROR "the compile failed, but not with \"${EXPECT}\":\n${err}")
    endif()
endif()
