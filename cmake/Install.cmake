# What `cmake --install` puts on the desktop: the programs, a desktop entry that opens the
# editor on double-clicked files, the shared MIME types of ".vkr", ".vkm", ".cew" and ".ctp",
# and the program icon in the icon theme's sizes. The desktop files form the component
# "desktop" (the test installs it alone).
include(GNUInstallDirs)

set(VK_ICON_SIZES 16 22 24 32 48 64 128 256)
set(VK_ICON_DIR ${CMAKE_BINARY_DIR}/icons/hicolor)
set(VK_ICON_PNGS)
foreach(size ${VK_ICON_SIZES})
    list(APPEND VK_ICON_PNGS ${VK_ICON_DIR}/${size}x${size}/apps/vkeditor.png)
endforeach()
add_custom_command(OUTPUT ${VK_ICON_PNGS}
    COMMAND make_icon_pngs ${CMAKE_SOURCE_DIR}/data/icons/vkeditor.svg ${VK_ICON_DIR} vkeditor ${VK_ICON_SIZES}
    DEPENDS make_icon_pngs ${CMAKE_SOURCE_DIR}/data/icons/vkeditor.svg
    COMMENT "Program icon in the icon theme's sizes")
add_custom_target(vk_icon_pngs ALL DEPENDS ${VK_ICON_PNGS})

# The desktop entry names the installed editor by its full path, so that it starts from the
# file manager whatever the PATH is.
set(VK_INSTALL_BIN ${CMAKE_INSTALL_FULL_BINDIR})
configure_file(${CMAKE_SOURCE_DIR}/data/desktop/vkeditor.desktop.in ${CMAKE_BINARY_DIR}/desktop/vkeditor.desktop @ONLY)
set(VK_DESKTOP_FILE ${CMAKE_BINARY_DIR}/desktop/vkeditor.desktop)
set(VK_MIME_FILE ${CMAKE_SOURCE_DIR}/data/desktop/vkeditor-mime.xml)

install(TARGETS vkeditor vktool vksuite RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT programs)
install(FILES ${VK_DESKTOP_FILE} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT desktop)
install(FILES ${VK_MIME_FILE} DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME vkeditor.xml
    COMPONENT desktop)
install(FILES ${CMAKE_SOURCE_DIR}/data/icons/vkeditor.svg
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps COMPONENT desktop)
install(DIRECTORY ${VK_ICON_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor COMPONENT desktop)

# The desktop learns about the new types and the entry at once when its tools are there
# (not while packaging into a DESTDIR).
install(CODE [[
    if(NOT DEFINED ENV{DESTDIR} OR "$ENV{DESTDIR}" STREQUAL "")
        set(share "${CMAKE_INSTALL_PREFIX}/share")
        find_program(VK_UPDATE_MIME update-mime-database)
        find_program(VK_UPDATE_DESKTOP update-desktop-database)
        find_program(VK_UPDATE_ICONS gtk-update-icon-cache)
        if(VK_UPDATE_MIME)
            execute_process(COMMAND ${VK_UPDATE_MIME} "${share}/mime" OUTPUT_QUIET ERROR_QUIET)
        endif()
        if(VK_UPDATE_DESKTOP)
            execute_process(COMMAND ${VK_UPDATE_DESKTOP} "${share}/applications" OUTPUT_QUIET ERROR_QUIET)
        endif()
        if(VK_UPDATE_ICONS AND EXISTS "${share}/icons/hicolor/index.theme")
            execute_process(COMMAND ${VK_UPDATE_ICONS} -q -t "${share}/icons/hicolor" OUTPUT_QUIET ERROR_QUIET)
        endif()
    endif()
]] COMPONENT desktop)
