# cmake --install: the library and its headers, found with find_package(kvdocx) as the target kvdocx::kvdocx.
include(GNUInstallDirs)

install(TARGETS kvdocx ${KVDOCX_HOST_LIBRARY} EXPORT kvdocx INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(DIRECTORY include/ TYPE INCLUDE)
install(EXPORT kvdocx FILE kvdocxConfig.cmake NAMESPACE kvdocx:: DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/kvdocx)
