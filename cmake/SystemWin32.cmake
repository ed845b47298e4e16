# What the platform layer and the DLL need on Windows.
enable_language(RC)
set(KVDOCX_SYSTEM win32)
set(KVDOCX_OTHER_SYSTEM posix)
set(KVDOCX_SYSTEM_LIBRARIES ole32 uuid gdi32 user32)

add_compile_definitions(XML_STATIC)

# Makes the library a DLL that exports the three functions undecorated and carries its version text.
function(kvdocx_module target)
    configure_file(${PROJECT_SOURCE_DIR}/src/platform/win32/kvdocx.rc.in kvdocx.rc @ONLY)
    target_sources(${target} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/kvdocx.rc)
    target_compile_definitions(${target} PRIVATE "$<$<COMPILE_LANGUAGE:CXX>:KV_API=__declspec(dllexport)>")
    target_link_options(${target} PRIVATE LINKER:--kill-at $<$<CONFIG:Release>:-s>)
    set_target_properties(${target} PROPERTIES PREFIX "")
endfunction()
