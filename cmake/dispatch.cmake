# The dispatcher is generated from the routine manifest and the RC_ROUTINE definitions
# in adapter/game/, so the table and the routines can never disagree.
add_executable(vxm_gen_dispatch ${CMAKE_SOURCE_DIR}/tools/gen_dispatch.cpp)

set(VXM_GEN_DIR ${CMAKE_BINARY_DIR}/generated)
file(MAKE_DIRECTORY ${VXM_GEN_DIR})
set(VXM_MANIFEST ${CMAKE_SOURCE_DIR}/adapter/game/routines.tsv)
set(VXM_GEN_SOURCES ${VXM_GEN_DIR}/vxm_dispatch_table.cpp)

add_custom_command(
    OUTPUT ${VXM_GEN_DIR}/vxm_dispatch_table.cpp ${VXM_GEN_DIR}/vxm_routines.h
    COMMAND vxm_gen_dispatch ${VXM_GEN_DIR} ${VXM_MANIFEST} ${VXM_GAME_SOURCES}
    DEPENDS vxm_gen_dispatch ${VXM_MANIFEST} ${VXM_GAME_SOURCES}
    COMMENT "Generating the address dispatcher"
    VERBATIM)
add_custom_target(vxm_dispatch_gen DEPENDS ${VXM_GEN_DIR}/vxm_routines.h)
