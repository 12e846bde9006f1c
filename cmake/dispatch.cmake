# The dispatcher is generated from the routine manifest and the RC_ROUTINE definitions
# in adapter/game/, so the table and the routines can never disagree.
add_executable(vxm_gen_dispatch ${CMAKE_SOURCE_DIR}/tools/gen_dispatch.cpp)

set(VXM_GEN_DIR ${CMAKE_BINARY_DIR}/generated)
file(MAKE_DIRECTORY ${VXM_GEN_DIR})
set(VXM_MANIFEST ${CMAKE_SOURCE_DIR}/adapter/game/routines.tsv)
set(VXM_GEN_SOURCES ${VXM_GEN_DIR}/vxm_dispatch_table.cpp)

# The headers beside the translated sources go to the generator too: a routine defined
# in one would be missed by the dispatcher, so the generator refuses it.
set(VXM_GAME_DIRS "")
foreach(src ${VXM_GAME_SOURCES})
    get_filename_component(dir ${src} DIRECTORY)
    list(APPEND VXM_GAME_DIRS ${dir})
endforeach()
list(REMOVE_DUPLICATES VXM_GAME_DIRS)
set(VXM_GAME_HEADERS "")
foreach(dir ${VXM_GAME_DIRS})
    file(GLOB headers CONFIGURE_DEPENDS ${dir}/*.h)
    list(APPEND VXM_GAME_HEADERS ${headers})
endforeach()

add_custom_command(
    OUTPUT ${VXM_GEN_DIR}/vxm_dispatch_table.cpp ${VXM_GEN_DIR}/vxm_routines.h
    COMMAND vxm_gen_dispatch ${VXM_GEN_DIR} ${VXM_MANIFEST} ${VXM_GAME_SOURCES} ${VXM_GAME_HEADERS}
    DEPENDS vxm_gen_dispatch ${VXM_MANIFEST} ${VXM_GAME_SOURCES} ${VXM_GAME_HEADERS}
    COMMENT "Generating the address dispatcher"
    VERBATIM)
add_custom_target(vxm_dispatch_gen DEPENDS ${VXM_GEN_DIR}/vxm_routines.h)
