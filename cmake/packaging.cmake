# Install rules and the Debian package.
#
#   cmake --install build --prefix DIR   the programs in DIR/bin; the desktop entry, the icon and
#                                        the software-centre entry under DIR/share
#   cpack --config build/CPackConfig.cmake -G DEB
#                                        nasibar_<version>_<architecture>.deb (scripts/test-package)

# One name for the desktop entry, the icon and the software-centre entry. It is in reverse-domain
# form under ".invalid", a top-level domain that is reserved and can never be registered, so it
# can never stand for anyone's real domain.
set(NASIBAR_APP_ID "invalid.nasibar.nasibar")

# Where the software-centre entry says the screenshots (docs/screenshots/*.png) can be fetched.
# The project has no public address yet; set this to the published copy of docs/screenshots.
set(NASIBAR_SCREENSHOTS_URL "https://nasibar.invalid/docs/screenshots"
    CACHE STRING "Address of the published docs/screenshots folder, for the software-centre entry")
string(REGEX REPLACE "/+$" "" NASIBAR_SCREENSHOTS_URL "${NASIBAR_SCREENSHOTS_URL}")

install(TARGETS nasibar-report RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

if(NASIBAR_BUILD_UI)
    install(TARGETS nasibar RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

    set(resources ${PROJECT_SOURCE_DIR}/resources)
    configure_file(${resources}/${NASIBAR_APP_ID}.metainfo.xml.in
                   ${PROJECT_BINARY_DIR}/${NASIBAR_APP_ID}.metainfo.xml @ONLY)
    install(FILES ${resources}/${NASIBAR_APP_ID}.desktop
            DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/applications)
    install(FILES ${resources}/${NASIBAR_APP_ID}.svg
            DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor/scalable/apps)
    install(FILES ${PROJECT_BINARY_DIR}/${NASIBAR_APP_ID}.metainfo.xml
            DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/metainfo)
endif()

# The Debian package.
set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "nasibar")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR "The Nasibar developers")
set(CPACK_PACKAGE_CONTACT "The Nasibar developers <nasibar@nasibar.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "calculator of inheritance shares under Islamic law")
# Lines of at most 80 characters, as the package's description shows them.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Nasibar works out how an estate is divided among the heirs of the deceased\n"
    "under Islamic law, in an Arabic interface that reads from right to left. Type\n"
    "the estate in dinars, tick the surviving relatives (21 classes of heir) and\n"
    "how many there are, and get one line per heir: the verdict in Arabic, the\n"
    "number of shares out of the base of the problem, the percentage and the\n"
    "amount, with the increase (awl) announced when the shares exceed the base.\n"
    "\n"
    "The package also holds nasibar-report, which runs the same calculation\n"
    "without a window and prints the report as text or JSON.")
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "math")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
find_program(NASIBAR_DPKG dpkg)
if(NASIBAR_DPKG)
    execute_process(COMMAND ${NASIBAR_DPKG} --print-architecture
                    OUTPUT_VARIABLE CPACK_DEBIAN_PACKAGE_ARCHITECTURE
                    OUTPUT_STRIP_TRAILING_WHITESPACE)
endif()
# The shared libraries (Qt 6 Core, Gui and Widgets, the C and C++ runtimes) come from
# dpkg-shlibdeps; the packages the programs open at run time are named here. The X11 and
# offscreen platform plugins ship in libqt6gui6 itself.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
if(NASIBAR_BUILD_UI)
    # The fonts that document/fonts.cpp puts in place of the windows' font names: Noto Naskh
    # Arabic UI and Noto Sans Arabic UI, Amiri, Cortoba or else Noto Kufi Arabic, DejaVu, and the
    # Latin faces beside them in English and French, Noto Sans and Noto Serif; and the toolkit's
    # own texts in Arabic, English and French.
    set(CPACK_DEBIAN_PACKAGE_DEPENDS
        "fonts-noto-ui-core, fonts-noto-core, fonts-hosny-amiri, fonts-arabeyes | fonts-noto-core, \
fonts-dejavu-core, qt6-translations-l10n")
    # The native Wayland platform plugin; without it the program runs through XWayland.
    set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
endif()

set(CPACK_SOURCE_GENERATOR "TGZ")
set(CPACK_SOURCE_IGNORE_FILES "/\\\\.git/" "/build[^/]*/" "/out/")

include(CPack)
