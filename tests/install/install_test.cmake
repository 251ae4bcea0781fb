# Installs the build into a fresh prefix and checks that the programs, their
# data, the desktop entries, the icons and the card file type are where the
# desktop and the programs look for them, and that an installed program
# started through its link finds its companions.
#
#   cmake -DBUILD=<build tree> -DPREFIX=<scratch folder> -DEDITOR=<0|1>
#         -DDEBUG_FILES_TEST=<tests/player/debug_files_test.py> -P install_test.cmake
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX}
    RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${errors}")
endif()

set(private lib/joyvane)
if(NOT EXISTS ${PREFIX}/${private})
    set(private lib64/joyvane)
endif()
set(expected
    bin/joyvane-cli bin/joyvane-player
    ${private}/Player ${private}/Velmora ${private}/Player.debug ${private}/Velmora.debug
    ${private}/joyvane-cli ${private}/libquillot.so
    ${private}/template/blank.jvd ${private}/template/normal.jvd
    ${private}/skin/title.png ${private}/skin/head.png ${private}/skin/left.png
    ${private}/skin/cover.png ${private}/skin/BtnNew-idle.png ${private}/skin/BtnClose-disabled.png
    ${private}/help/index.html ${private}/help/help.css ${private}/help/picture-effects.html
    ${private}/library/Balloons.jpg ${private}/library/CheerfulTune.wav
    share/applications/joyvane.desktop share/applications/joyvane-player.desktop
    share/mime/packages/joyvane-card.xml)
foreach(size IN ITEMS 16 22 24 32 48 64 128 256)
    list(APPEND expected share/icons/hicolor/${size}x${size}/apps/joyvane.png
        share/icons/hicolor/${size}x${size}/apps/joyvane-player.png)
endforeach()
if(EDITOR)
    list(APPEND expected bin/Joyvane ${private}/Joyvane)
endif()
set(missing)
foreach(file IN LISTS expected)
    if(NOT EXISTS ${PREFIX}/${file})
        list(APPEND missing ${file})
    endif()
endforeach()
if(missing)
    message(FATAL_ERROR "not installed: ${missing}")
endif()

# Nothing of the build's own making is installed beside the programs.
file(GLOB_RECURSE stray RELATIVE ${PREFIX} ${PREFIX}/*/CMakeLists.txt ${PREFIX}/*/sources/*
    ${PREFIX}/${private}/*_tests ${PREFIX}/${private}/desktop/*)
if(stray)
    message(FATAL_ERROR "installed by mistake: ${stray}")
endif()

# Every program a desktop entry starts is one of the installed links.
foreach(entry IN ITEMS joyvane joyvane-player)
    file(STRINGS ${PREFIX}/share/applications/${entry}.desktop exec REGEX "^Exec=")
    string(REGEX REPLACE "^Exec=([^ ]+).*" "\\1" program "${exec}")
    if(NOT EXISTS ${PREFIX}/bin/${program} AND (EDITOR OR NOT program STREQUAL "Joyvane"))
        message(FATAL_ERROR "${entry}.desktop starts ${program}, which is not installed in bin/")
    endif()
endforeach()
file(READ ${PREFIX}/share/mime/packages/joyvane-card.xml types)
if(NOT types MATCHES "application/x-joyvane-card" OR NOT types MATCHES "\\*\\.jvd")
    message(FATAL_ERROR "the card file type does not claim *.jvd")
endif()

# The installed programs that packing copies are as small as those in bin/,
# each linked to the debug file installed beside it.
execute_process(COMMAND python3 -B ${DEBUG_FILES_TEST} ${PREFIX}/${private}
    RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE report)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "the installed programs and their debug files: ${report}")
endif()

# The installed front end, started through its link, compiles a card from the
# installed templates and packs it with the installed Player beside it.
execute_process(COMMAND ${PREFIX}/bin/joyvane-cli compile ${PREFIX}/${private}/template/normal.jvd
        -o ${PREFIX}/card.swf
    COMMAND_ERROR_IS_FATAL ANY OUTPUT_QUIET)
execute_process(COMMAND ${PREFIX}/bin/joyvane-cli pack ${PREFIX}/card.swf -o ${PREFIX}/card.exe
    COMMAND_ERROR_IS_FATAL ANY OUTPUT_QUIET)
file(SIZE ${PREFIX}/${private}/Player player_size)
file(SIZE ${PREFIX}/card.swf movie_size)
file(SIZE ${PREFIX}/card.exe card_size)
math(EXPR packed_size "${player_size} + ${movie_size} + 8")
if(NOT card_size EQUAL packed_size)
    message(FATAL_ERROR "the packed card has ${card_size} bytes, not ${packed_size}")
endif()
file(REMOVE_RECURSE ${PREFIX})
