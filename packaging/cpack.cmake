# The Debian package: `make package` runs cpack on the release build. Library dependencies
# come from dpkg-shlibdeps (the Qt 6 libraries, libjpeg62-turbo, libfluidsynth3); what the
# program loads by name at run time is stated here.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vantiqo-pelmory)
set(CPACK_PACKAGE_VENDOR "Vantiqo Software Ltd")
set(CPACK_PACKAGE_CONTACT "Vantiqo Software Ltd <support@vantiqo.example>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "photographic atlas of Pelmory on the island of Roduzir")
# The long description below the summary line; cpack indents it and marks the empty line.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "An atlas for armchair travel: explore the places of one region of the
island of Roduzir through their photographs, on a detailed map with a
flashing dot, with captions, compass and coast steps, searches, timelines,
tours and a full-screen slideshow with music.

The package also holds atlas-make, which builds the disc of an edition
from its source: its places, photographs, map and music.")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://www.vantiqo.example/")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The window-system plugin Qt loads at start, the General MIDI soundfont the synthesizer reads
# and the fonts the screens ask fontconfig for.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qt6-qpa-plugins, timgm6mb-soundfont, fonts-dejavu-core, fonts-liberation2, fonts-comic-neue")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/package)
include(CPack)
