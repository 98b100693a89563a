# Installs the build into ROOT as a package would (prefix /usr under DESTDIR=ROOT) and checks
# that everything a user expects is there.
#   cmake -DBUILD=<build folder> -DROOT=<folder> -P install.cmake
file(REMOVE_RECURSE ${ROOT})
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env DESTDIR=${ROOT} ${CMAKE_COMMAND} --install ${BUILD} --prefix /usr
  RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${result})")
endif()
set(id example.vantiqo.Pelmory)
foreach(file
    usr/bin/vantiqo-pelmory usr/bin/atlas-make
    usr/lib/vantiqo-pelmory/vantiqo-pelmory usr/lib/vantiqo-pelmory/BTab.dat
    usr/lib/vantiqo-pelmory/000/J0.dat
    usr/share/applications/${id}.desktop usr/share/metainfo/${id}.metainfo.xml
    usr/share/icons/hicolor/48x48/apps/${id}.png usr/share/icons/hicolor/256x256/apps/${id}.png
    usr/share/man/man1/atlas-make.1.gz usr/share/man/man1/vantiqo-pelmory.1.gz
    usr/share/doc/vantiqo-pelmory/copyright)
  if(NOT EXISTS ${ROOT}/${file})
    message(FATAL_ERROR "${file} was not installed")
  endif()
endforeach()
# The launcher on the PATH is a link into the program's folder, where its data lies.
file(READ_SYMLINK ${ROOT}/usr/bin/vantiqo-pelmory target)
if(NOT target STREQUAL "../lib/vantiqo-pelmory/vantiqo-pelmory")
  message(FATAL_ERROR "bin/vantiqo-pelmory points to ${target}")
endif()
