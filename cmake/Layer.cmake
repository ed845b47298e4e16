# kvdocx_layer(NAME [LIBRARY...]) makes the static library kvdocx_NAME from the folder src/NAME.
# A layer includes and links only the libraries named for it.
function(kvdocx_layer name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${name}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/src/platform/(${KVDOCX_OTHER_SYSTEM}|posix/host)/")
    add_library(kvdocx_${name} STATIC ${sources})
    target_include_directories(kvdocx_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/include)
    target_link_libraries(kvdocx_${name} PUBLIC ${ARGN})
endfunction()
