# The dispatcher is generated from the routine manifest and the RC_ROUTINE definitions
# under adapter/game/, so the table and the routines can never disagree.
add_executable(vxm_gen_dispatch ${CMAKE_SOURCE_DIR}/tools/gen_dispatch.cpp)

set(VXM_GEN_DIR ${CMAKE_BINARY_DIR}/generated)
file(MAKE_DIRECTORY ${VXM_GEN_DIR})
set(VXM_MANIFEST ${CMAKE_SOURCE_DIR}/adapter/game/routines.tsv)
set(VXM_GEN_SOURCES ${VXM_GEN_DIR}/vxm_dispatch_table.cpp)

# The generator walks the whole game folder itself, module folders included, headers
# too: a routine defined in a header would be missed by the dispatcher, so the
# generator refuses it. The lists here only tell the build when to run it again.
file(GLOB_RECURSE VXM_GAME_HEADERS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/adapter/game/*.h)

# The generator rewrites a file only where its text changes, and the build depends on
# the generated files themselves: a routine edited without a new definition recompiles
# that routine alone. The stamp records the generator's last run, so that it runs again
# only when a source is newer than the stamp (Make has no other way to tell); Ninja
# checks the generated files again after the run (restat) and leaves their users alone.
set(VXM_GEN_STAMP ${VXM_GEN_DIR}/vxm_dispatch.stamp)
add_custom_command(
    OUTPUT ${VXM_GEN_STAMP}
    BYPRODUCTS ${VXM_GEN_DIR}/vxm_dispatch_table.cpp ${VXM_GEN_DIR}/vxm_routines.h
    COMMAND vxm_gen_dispatch ${VXM_GEN_DIR} ${VXM_MANIFEST} ${CMAKE_SOURCE_DIR}/adapter/game
    COMMAND ${CMAKE_COMMAND} -E touch ${VXM_GEN_STAMP}
    DEPENDS vxm_gen_dispatch ${VXM_MANIFEST} ${VXM_GAME_SOURCES} ${VXM_GAME_HEADERS}
    COMMENT "Generating the address dispatcher"
    VERBATIM)
add_custom_target(vxm_dispatch_gen DEPENDS ${VXM_GEN_STAMP})
