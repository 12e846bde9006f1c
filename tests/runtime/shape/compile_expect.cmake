# Compiles SOURCE against the runtime's headers. With EXPECT empty the compile must
# succeed without warnings; otherwise it must fail with EXPECT in its messages.
# INCLUDES: the runtime's include folders, separated by '|'.
string(REPLACE "|" ";" folders "${INCLUDES}")
set(flags "")
foreach(folder ${folders})
    list(APPEND flags "-I${folder}")
endforeach()
execute_process(
    COMMAND ${CXX} -std=c++20 -Wall -Wextra -Werror -fsyntax-only ${flags} ${SOURCE}
    RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(EXPECT STREQUAL "")
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "${SOURCE} did not compile:\n${err}")
    endif()
else()
    if(result EQUAL 0)
        message(FATAL_ERROR "${SOURCE} compiled")
    endif()
    string(FIND "${err}" "${EXPECT}" found)
    if(found EQUAL -1)
        message(FATAL_ERROR "${SOURCE} failed without '${EXPECT}':\n${err}")
    endif()
endif()
