# What `cmake --install` puts where, and the Debian package `cpack` builds
# from it: the two programs, the desktop entry, the icon in the hicolor
# theme, the AppStream metainfo, the file type of saved readings, the manual
# pages and the licence.
# Debian looks for the licence in /usr/share/doc/<package>/copyright.
set(CMAKE_INSTALL_DOCDIR share/doc/tarovel)
include(GNUInstallDirs)

set(linux ${PROJECT_SOURCE_DIR}/assets/linux)
set(generated ${CMAKE_BINARY_DIR}/linux)
configure_file(${linux}/app.desktop.in ${generated}/${TAROVEL_APP_ID}.desktop @ONLY)
configure_file(${linux}/metainfo.xml.in ${generated}/${TAROVEL_APP_ID}.metainfo.xml @ONLY)
configure_file(${linux}/mime.xml.in ${generated}/${TAROVEL_APP_ID}.xml @ONLY)

# The icon's PNG sizes, drawn from its SVG by the program's own renderer.
set(icon_sizes 16 22 24 32 48 64 128 256 512)
set(icon_pngs)
foreach(side IN LISTS icon_sizes)
  set(png ${generated}/icons/${side}x${side}/${TAROVEL_APP_ID}.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${generated}/icons/${side}x${side}
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen $<TARGET_FILE:tarovel-render-pictures> --icon ${side} ${png}
    DEPENDS tarovel-render-pictures ${PROJECT_SOURCE_DIR}/assets/icon.svg
    COMMENT "Drawing the ${side}x${side} icon" VERBATIM)
  list(APPEND icon_pngs ${png})
  install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${side}x${side}/apps)
endforeach()
add_custom_target(tarovel_icons ALL DEPENDS ${icon_pngs})

install(TARGETS tarovel tarovel-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${generated}/${TAROVEL_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${generated}/${TAROVEL_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${generated}/${TAROVEL_APP_ID}.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
install(FILES ${PROJECT_SOURCE_DIR}/assets/icon.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
  RENAME ${TAROVEL_APP_ID}.svg)
install(FILES ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/docs/manual.md ${PROJECT_SOURCE_DIR}/docs/translating.md DESTINATION ${CMAKE_INSTALL_DOCDIR})

# Manual pages and the changelog go compressed, as Debian keeps them; -n
# leaves the name and time out, so the package is the same from build to build.
function(tarovel_gzip source target)
  add_custom_command(OUTPUT ${target} COMMAND gzip -9nc ${source} > ${target} DEPENDS ${source} VERBATIM)
endfunction()
foreach(page tarovel tarovel-cli)
  tarovel_gzip(${generated}/man/${page}.1 ${generated}/man/${page}.1.gz)
  install(FILES ${generated}/man/${page}.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()

# The Debian package. Its library dependencies come from the programs
# themselves (dpkg-shlibdeps); what they load at run time by name is added.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tarovel)
set(CPACK_PACKAGE_VENDOR "Tarovel")
set(CPACK_PACKAGE_CONTACT "Tarovel developers <developers@tarovel-uvovaravi.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Vedic ascendant (lagna) calculator and reading")
set(CPACK_PACKAGE_DESCRIPTION
  "Tarovel Rorud Uvovaravi finds the sign of the sidereal zodiac rising at the\n moment and place of birth and reads it: nature, looks, career, love, health\n and lucky attributes, with the Moon's sign, nakshatra and Vimshottari\n periods, the birth chart and navamsa with the nine grahas, how sure the\n ascendant is for the birth time, a printable report, saved readings and a\n command-line tool for bulk work.")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://www.tarovel-uvovaravi.com")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The window system plugins, the zone data, the Swiss Ephemeris data files
# and a font with Devanagari are read at run time, not linked (without the
# ephemeris files the program still runs, on its analytic ephemeris, and the
# windows say so). Noto Sans
# Devanagari (fonts-noto-core) draws the Hindi on screen and goes into the PDF
# report: without it Hindi shows as empty boxes wherever the desktop has no
# Devanagari font.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, tzdata, swe-basic-data, fonts-noto-core")
# The Swiss Ephemeris, libgeonames, ICU's transliteration, Cairo and Pango
# are opened on their first call, not linked (lazy/), so dpkg-shlibdeps does
# not see them: their packages are asked of dpkg by the files the build opens
# them by.
foreach(library IN ITEMS ${TAROVEL_SWE_SONAME_FILE} ${TAROVEL_GEONAMES_SONAME_FILE} ${TAROVEL_ICU_I18N_SONAME_FILE}
    ${TAROVEL_CAIRO_SONAME_FILE} ${TAROVEL_PANGO_SONAME_FILE} ${TAROVEL_PANGOCAIRO_SONAME_FILE}
    ${TAROVEL_GOBJECT_SONAME_FILE})
  execute_process(COMMAND dpkg-query -S ${library} OUTPUT_VARIABLE owner ERROR_QUIET)
  if(owner MATCHES "^([a-z0-9][a-z0-9.+-]+)(:[a-z0-9]+)?: ")
    string(APPEND CPACK_DEBIAN_PACKAGE_DEPENDS ", ${CMAKE_MATCH_1}")
  else()
    message(STATUS "no Debian package holds ${library}: the package will not depend on it")
  endif()
endforeach()
set(CPACK_STRIP_FILES ON)

# The copyright file in Debian's machine-readable form, and the changelog,
# both in /usr/share/doc/tarovel.
execute_process(COMMAND date -u -R -d ${TAROVEL_RELEASE_DATE} OUTPUT_VARIABLE TAROVEL_RELEASE_RFC2822
  OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
configure_file(${linux}/copyright.in ${generated}/copyright @ONLY)
configure_file(${linux}/changelog.in ${generated}/changelog @ONLY)
tarovel_gzip(${generated}/changelog ${generated}/changelog.gz)
add_custom_target(tarovel_compressed_docs ALL DEPENDS ${generated}/changelog.gz ${generated}/man/tarovel.1.gz
  ${generated}/man/tarovel-cli.1.gz)
install(FILES ${generated}/copyright ${generated}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})

include(CPack)
