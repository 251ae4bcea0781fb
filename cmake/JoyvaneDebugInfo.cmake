# Programs that leave the machine they were built on travel without their
# debug information. Packing copies the Player and the screen-saver stub into
# every card a user sends, and their debug information is fifty times the
# size of their code. It goes into a file beside the program instead, named
# after it with ".debug", and the program names that file in its debug link:
# a debugger, or a symbolizer reading a fault report, finds it there.
#
#   joyvane_split_debug_info(target)
#
# The program is stripped after every link, in every build type, so bin/ and
# an installation hold the same small program. Its build ID stays in the
# program and is copied into the debug file, so the two can be matched.
function(joyvane_split_debug_info target)
    if(NOT CMAKE_OBJCOPY)
        message(FATAL_ERROR "objcopy (binutils) is needed to strip ${target}")
    endif()
    target_link_options(${target} PRIVATE -Wl,--build-id)
    set(program $<TARGET_FILE:${target}>)
    add_custom_command(TARGET ${target} POST_BUILD
        COMMAND ${CMAKE_OBJCOPY} --only-keep-debug ${program} ${program}.debug
        COMMAND ${CMAKE_OBJCOPY} --strip-unneeded --add-gnu-debuglink=${program}.debug ${program}
        COMMENT "Moving the debug information of ${target} into ${target}.debug"
        VERBATIM)
endfunction()

