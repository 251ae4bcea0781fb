# Installation. The programs look for their companions (the writer library,
# the Player, the screen-saver stub) and their data (templates, skin, help)
# beside their own program file, so all of them go together into one private
# folder, lib/joyvane; bin/ holds links to the programs a user starts. A
# program started through a link still finds its folder, since it asks the
# kernel for its real file. The desktop's entries, icons and the card file
# type go where the desktop looks for them.
include(GNUInstallDirs)

set(JOYVANE_PRIVATE_FOLDER ${CMAKE_INSTALL_LIBDIR}/joyvane)
set(JOYVANE_DESKTOP_DATA ${PROJECT_SOURCE_DIR}/data/desktop)

foreach(program IN ITEMS Joyvane Player Velmora joyvane-cli)
    if(TARGET ${program})
        install(TARGETS ${program} RUNTIME DESTINATION ${JOYVANE_PRIVATE_FOLDER})
    endif()
endforeach()
# The programs that packing copies are stripped (JoyvaneDebugInfo.cmake); their
# debug files go beside them, where their debug links point.
foreach(program IN ITEMS Player Velmora)
    if(TARGET ${program})
        install(FILES $<TARGET_FILE:${program}>.debug DESTINATION ${JOYVANE_PRIVATE_FOLDER})
    endif()
endforeach()
if(TARGET quillot)
    install(TARGETS quillot LIBRARY DESTINATION ${JOYVANE_PRIVATE_FOLDER})
endif()

install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/ DESTINATION ${JOYVANE_PRIVATE_FOLDER}
    PATTERN CMakeLists.txt EXCLUDE
    PATTERN sources EXCLUDE
    PATTERN desktop EXCLUDE)

# The links in bin/: the editor and the command-line front end under their
# own names, the Player under a name that says whose player it is.
function(joyvane_install_link program link)
    if(TARGET ${program})
        install(CODE "
            set(folder \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
            file(MAKE_DIRECTORY \"\${folder}\")
            file(RELATIVE_PATH target \"\${folder}\"
                \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${JOYVANE_PRIVATE_FOLDER}/${program}\")
            message(STATUS \"Installing link: \${folder}/${link} -> \${target}\")
            file(CREATE_LINK \"\${target}\" \"\${folder}/${link}\" SYMBOLIC)")
    endif()
endfunction()
joyvane_install_link(Joyvane Joyvane)
joyvane_install_link(joyvane-cli joyvane-cli)
joyvane_install_link(Player joyvane-player)

install(FILES ${JOYVANE_DESKTOP_DATA}/joyvane.desktop ${JOYVANE_DESKTOP_DATA}/joyvane-player.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${JOYVANE_DESKTOP_DATA}/joyvane-card.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
install(DIRECTORY ${JOYVANE_DESKTOP_DATA}/icons/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)

# Packagers run the desktop's cache updates in their own triggers (DESTDIR
# set); a direct install runs them itself, so that a double click on a card
# opens the editor at once.
install(CODE "
    if(NOT \"\$ENV{DESTDIR}\")
        find_program(update_mime update-mime-database)
        find_program(update_desktop update-desktop-database)
        if(update_mime)
            execute_process(COMMAND \${update_mime} \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/mime\")
        endif()
        if(update_desktop)
            execute_process(COMMAND \${update_desktop}
                \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications\")
        endif()
    endif()")
