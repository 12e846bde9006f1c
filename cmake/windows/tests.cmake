# The Windows build's tests run under Wine, where every process start costs about a
# quarter of a second: ctest runs each test executable whole (the big ones in a few
# shards, for the cores) instead of one process per test, and lists nothing at build
# time. Replaces GoogleTest's discovery for the rest of the test tree.
set(VXM_WINDOWS_TEST_SHARDS "vxm_game_tests=4;fe_tests=2" CACHE STRING
    "Shards of the Windows test executables that ctest runs side by side")
# Tests that pass alone (as every test runs on Linux, one process each) but not after
# some other test of their executable in the same process under Wine: each runs in a
# process of its own. The power-on's boundaries after the coin-jam soft reset of the
# frame-end tests end 30 cycles apart (not seen on Linux in one process either).
set(VXM_WINDOWS_OWN_PROCESS
    "vxm_game_tests:ResetRoutine.PowerOnBoundariesComeAtTheCheckPointsTheyComeAtTurnByTurn"
    CACHE STRING "target:test pairs that the Windows build runs in a process of their own")
# Test code is cheap to build: no test needs the speed of -O3 (the game and the board
# keep their own flags, set on their libraries).
add_compile_options(-O1)
function(gtest_discover_tests target)
    cmake_parse_arguments(arg "" "DISCOVERY_TIMEOUT" "PROPERTIES" ${ARGN})
    set(shards 1)
    foreach(entry ${VXM_WINDOWS_TEST_SHARDS})
        if(entry MATCHES "^${target}=([0-9]+)$")
            set(shards ${CMAKE_MATCH_1})
        endif()
    endforeach()
    # The properties come as name/value pairs; ENVIRONMENT gets the shard's variables.
    set(env "")
    set(props "")
    list(LENGTH arg_PROPERTIES n)
    set(i 0)
    while(i LESS n)
        list(GET arg_PROPERTIES ${i} key)
        math(EXPR j "${i} + 1")
        list(GET arg_PROPERTIES ${j} value)
        if(key STREQUAL "ENVIRONMENT")
            list(APPEND env ${value})
        elseif(NOT key STREQUAL "TIMEOUT")
            list(APPEND props ${key} ${value})
        endif()
        math(EXPR i "${i} + 2")
    endwhile()
    set(alone "")
    foreach(entry ${VXM_WINDOWS_OWN_PROCESS})
        if(entry MATCHES "^${target}:(.+)$")
            list(APPEND alone ${CMAKE_MATCH_1})
            add_test(NAME ${target}-${CMAKE_MATCH_1} COMMAND ${target} --gtest_filter=${CMAKE_MATCH_1})
            set_tests_properties(${target}-${CMAKE_MATCH_1} PROPERTIES TIMEOUT 600 ${props})
            if(env)
                set_tests_properties(${target}-${CMAKE_MATCH_1} PROPERTIES ENVIRONMENT "${env}")
            endif()
        endif()
    endforeach()
    set(filter "")
    if(alone)
        list(JOIN alone ":" filter)
        set(filter --gtest_filter=-${filter})
    endif()
    math(EXPR last "${shards} - 1")
    foreach(shard RANGE ${last})
        set(name ${target})
        set(shard_env ${env})
        if(shards GREATER 1)
            set(name ${target}-${shard})
            list(APPEND shard_env GTEST_TOTAL_SHARDS=${shards} GTEST_SHARD_INDEX=${shard})
        endif()
        add_test(NAME ${name} COMMAND ${target} --gtest_brief=1 ${filter})
        set_tests_properties(${name} PROPERTIES TIMEOUT 1800 ${props})
        if(shard_env)
            set_tests_properties(${name} PROPERTIES ENVIRONMENT "${shard_env}")
        endif()
    endforeach()
endfunction()
