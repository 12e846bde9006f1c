# The Windows program: a console program (subsystem 3) whose entry is SDL's: SDL2main's
# console main takes the UTF-16 command line and calls SDL_main with UTF-8 arguments.
# It contains cJSON (static) and exports its functions; the import library written
# beside it is what adapter DLLs link against, so they call the program's own cJSON.
set_source_files_properties(${CMAKE_SOURCE_DIR}/frontend/app/main.cpp TARGET_DIRECTORY holvane-frontend
                            PROPERTIES COMPILE_OPTIONS "-USDL_MAIN_HANDLED")
target_link_libraries(holvane-frontend PRIVATE SDL2::SDL2main)
target_link_options(holvane-frontend PRIVATE -mconsole)
# The UTF-8 active code page (Windows 10 1903 and later): whatever still opens a file by
# a char path (a C library call in an adapter, say) reads it as UTF-8, as on Linux.
target_sources(holvane-frontend PRIVATE ${CMAKE_SOURCE_DIR}/cmake/windows/holvane-frontend.rc)
set_source_files_properties(${CMAKE_SOURCE_DIR}/cmake/windows/holvane-frontend.rc PROPERTIES
    OBJECT_DEPENDS ${CMAKE_SOURCE_DIR}/cmake/windows/holvane-frontend.manifest)
# SDL2.dll beside the program, where Windows looks for it first.
add_custom_command(TARGET holvane-frontend POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E copy_if_different $<TARGET_FILE:SDL2::SDL2>
            $<TARGET_FILE_DIR:holvane-frontend>)
