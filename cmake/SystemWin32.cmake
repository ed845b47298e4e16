# What the platform layer and the DLL need on Windows.
enable_language(RC)
set(KVDOCX_SYSTEM win32)
set(KVDOCX_OTHER_SYSTEM posix)
set(KVDOCX_SYSTEM_LIBRARIES ole32 uuid gdi32 user32)

add_compile_definitions(XML_STATIC)
# When it splits off a function's cold code, GCC 12 can leave an empty unwind entry at the address of another one.
# An exception that passes there finds neither, and aborts the host.
add_compile_options(-fno-reorder-blocks-and-partition)

# Makes the library a DLL that exports the three functions undecorated and carries its version text.
function(kvdocx_module target)
    set(folder ${PROJECT_SOURCE_DIR}/src/platform/win32)
    configure_file(${folder}/kvdocx.rc.in kvdocx.rc @ONLY)
    target_sources(${target} PRIVATE ${folder}/exports.def ${CMAKE_CURRENT_BINARY_DIR}/kvdocx.rc)
    set_target_properties(${target} PROPERTIES PREFIX "")
endfunction()
