# The Debian package, made by `cpack -G DEB` from the install rules: the run-time libraries it
# links are found by dpkg-shlibdeps; the Qt platform plugins, which are loaded rather than
# linked, are named here.
set(CPACK_PACKAGE_NAME hueloo)
set(CPACK_PACKAGE_VENDOR "The Hueloo developers")
set(CPACK_PACKAGE_CONTACT "The Hueloo developers <developers@hueloo.com>"
  CACHE STRING "Maintainer of the Debian package")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "colouring book for young children")
set(CPACK_PACKAGE_DESCRIPTION
  "Pick a language, turn the ring of picture categories, pick a page and colour\n\
it: a fill bucket that stays inside the lines, a brush, an eraser, lines,\n\
rectangles, ovals and text, with undo and redo, zoom, and saving as PNG.\n\
Everything ships with the app; nothing is fetched from a server.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${HUELOO_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
include(CPack)
