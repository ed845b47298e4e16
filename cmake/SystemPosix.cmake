# What the platform layer and the shared library need on a POSIX system.
set(KVDOCX_SYSTEM posix)
set(KVDOCX_OTHER_SYSTEM win32)

# The services that Windows gives a host and the filter in common.
add_library(kvdocx_host SHARED src/platform/posix/host/host_services.cpp src/platform/posix/large_buffer.cpp)
target_include_directories(kvdocx_host PUBLIC $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}/include> PRIVATE src)
set(KVDOCX_HOST_LIBRARY kvdocx_host)
set(KVDOCX_SYSTEM_LIBRARIES kvdocx_host)

# Makes the library export the three functions and nothing else.
function(kvdocx_module target)
    target_compile_definitions(${target} PRIVATE "KV_API=__attribute__((visibility(\"default\")))")
    target_link_options(${target} PRIVATE LINKER:--version-script=${PROJECT_SOURCE_DIR}/src/entry/exports.map)
    if(NOT KVDOCX_SANITIZE) # Clang leaves the sanitizers' runtime to the program.
        target_link_options(${target} PRIVATE LINKER:--no-undefined)
    endif()
endfunction()
