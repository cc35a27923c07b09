# What an installed Lumora is made of, for `cmake --install` with any prefix and for the
# Debian package `make package` builds with CPack. The executable looks for its content in
# ../share/lumora/content beside its own folder, so every prefix works as it is.
set(LUMORA_INSTALL_BINDIR games CACHE STRING "folder of the executable under the prefix (games or bin)")
set(LUMORA_APP_ID org.lumora.Lumora CACHE STRING "the desktop entry's and AppStream component's id")
set(LUMORA_SITE_URL https://lumora.example.org CACHE STRING "the game's web site (its screenshots/ folder too)")
option(LUMORA_SYSTEM_FONTS "Link the fonts to Debian's fonts-noto-core instead of copying them" OFF)
set(LUMORA_SYSTEM_FONT_DIR /usr/share/fonts/truetype/noto)

set(packaging ${PROJECT_SOURCE_DIR}/packaging)
set(packaging_out ${CMAKE_BINARY_DIR}/packaging)
configure_file(${packaging}/lumora.metainfo.xml.in ${packaging_out}/${LUMORA_APP_ID}.metainfo.xml @ONLY)
configure_file(${packaging}/lumora.desktop ${packaging_out}/${LUMORA_APP_ID}.desktop COPYONLY)

install(TARGETS lumora RUNTIME DESTINATION ${LUMORA_INSTALL_BINDIR})
if(LUMORA_SYSTEM_FONTS)
  # The fonts' licence then comes with fonts-noto-core (named in the copyright file).
  install(DIRECTORY content/ DESTINATION share/lumora/content PATTERN "*.ttf" EXCLUDE REGEX "/fonts/LICENSE[.]txt$" EXCLUDE)
  file(GLOB font_files RELATIVE ${PROJECT_SOURCE_DIR}/content/fonts ${PROJECT_SOURCE_DIR}/content/fonts/*.ttf)
  # Relative under /usr, as Debian links within one tree; absolute from any other prefix.
  foreach(font ${font_files})
    install(CODE "set(target ${LUMORA_SYSTEM_FONT_DIR}/${font})
      if(CMAKE_INSTALL_PREFIX STREQUAL /usr)
        file(RELATIVE_PATH target /usr/share/lumora/content/fonts \${target})
      endif()
      file(CREATE_LINK \${target} \$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/share/lumora/content/fonts/${font} SYMBOLIC)")
  endforeach()
else()
  install(DIRECTORY content/ DESTINATION share/lumora/content)
endif()
install(FILES ${packaging_out}/${LUMORA_APP_ID}.desktop DESTINATION share/applications)
install(FILES ${packaging_out}/${LUMORA_APP_ID}.metainfo.xml DESTINATION share/metainfo)
foreach(size 48 64 128 256)
  install(FILES ${packaging}/icons/lumora-${size}.png DESTINATION share/icons/hicolor/${size}x${size}/apps
          RENAME lumora.png)
endforeach()
install(FILES content/icons/icon-512.png DESTINATION share/icons/hicolor/512x512/apps RENAME lumora.png)
install(FILES content/icons/icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME lumora.svg)

# Debian's documents want gzip without a time stamp, so the same source makes the same package.
function(lumora_gzip out in)
  add_custom_command(OUTPUT ${out} COMMAND gzip -9nc ${in} > ${out} DEPENDS ${in} VERBATIM)
endfunction()
lumora_gzip(${packaging_out}/changelog.gz ${packaging}/changelog)
set(doc_files ${packaging_out}/changelog.gz)

# The manual page is the program's own --help, so the two never disagree.
find_program(HELP2MAN help2man)
if(HELP2MAN)
  add_custom_command(OUTPUT ${packaging_out}/lumora.6
    COMMAND ${HELP2MAN} --no-info --section=6 --name=${CMAKE_PROJECT_DESCRIPTION}
            --include=${packaging}/lumora.h2m --output=${packaging_out}/lumora.6 $<TARGET_FILE:lumora>
    DEPENDS lumora ${packaging}/lumora.h2m VERBATIM)
  lumora_gzip(${packaging_out}/lumora.6.gz ${packaging_out}/lumora.6)
  list(APPEND doc_files ${packaging_out}/lumora.6.gz)
  install(FILES ${packaging_out}/lumora.6.gz DESTINATION share/man/man6)
else()
  message(STATUS "help2man not found: no manual page (scripts/install-deps.sh installs it)")
endif()
add_custom_target(lumora_docs ALL DEPENDS ${doc_files})
install(FILES ${packaging_out}/changelog.gz ${packaging}/copyright DESTINATION share/doc/lumora)
install(FILES ${packaging}/lintian-overrides DESTINATION share/lintian/overrides RENAME lumora)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME lumora)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Lumora developers <lumora@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${CMAKE_PROJECT_DESCRIPTION}")
# CPack puts the summary first and indents the rest as the extended description.
set(CPACK_PACKAGE_DESCRIPTION "Drag across a wheel of letters to spell words; each answer fills its row
on the board, and words that fit but are not answers count as bonus words.
Levels are grouped by cities on a world map, with hints, daily rewards and
a lucky wheel beside the puzzle. Plays with the mouse, a touch screen or the
keyboard, fully offline.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${LUMORA_SITE_URL})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
if(LUMORA_SYSTEM_FONTS)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-noto-core)
endif()
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
include(CPack)
