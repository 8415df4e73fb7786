# `cmake --install BUILD [--prefix DIR]` lays out the game the usual Unix way:
#   bin/lyricanto, bin/lyricanto-devserver
#   share/lyricanto/assets/            the packaged assets (Resources/, StreamingAssets/)
#   share/lyricanto/built-assets/      what the build made from data/ (Resources/)
#   share/lyricanto/devserver/         the dev server's configuration document and battle table
#   share/lyricanto/songs/             the dev server's song clips and lists
# Both programs look in ../share/lyricanto/ beside their own folder first, so an installed tree
# needs no options. `cpack -G DEB` in the build folder makes a Debian package of the same layout.
include(GNUInstallDirs)
set(LYRICANTO_SHARE ${CMAKE_INSTALL_DATADIR}/lyricanto)

install(TARGETS lyricanto lyricanto-devserver RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/ DESTINATION ${LYRICANTO_SHARE}/assets)
install(DIRECTORY ${PROJECT_BINARY_DIR}/built-assets/ DESTINATION ${LYRICANTO_SHARE}/built-assets)
install(FILES ${PROJECT_SOURCE_DIR}/data/devserver/android_config.json ${PROJECT_SOURCE_DIR}/data/devserver/battle.json
  DESTINATION ${LYRICANTO_SHARE}/devserver)
install(DIRECTORY ${PROJECT_BINARY_DIR}/tools/songs/clips/ DESTINATION ${LYRICANTO_SHARE}/songs)

set(CPACK_PACKAGE_NAME lyricanto)
set(CPACK_PACKAGE_CONTACT "Lyricanto developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Portrait song quiz with a local development server")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-noto-cjk")
include(CPack)
