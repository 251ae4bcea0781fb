# Include interfaces that hold the layers. Every library compiles against its
# own folders and, through its dependencies, against their public headers
# only: a file that includes another library's private header does not build.
#
#   joyvane_headers(target FOLDERS writer/movie ... PUBLIC writer/movie/swfMovie.h ...)
#
# Both sides are folders of symbolic links in the build tree, laid out like
# the source tree, so includes keep their full paths ("writer/movie/...").
function(joyvane_headers target)
    cmake_parse_arguments(arg "" "" "FOLDERS;PUBLIC" ${ARGN})
    set(own ${CMAKE_BINARY_DIR}/include/own/${target})
    set(public ${CMAKE_BINARY_DIR}/include/public/${target})
    file(REMOVE_RECURSE ${own} ${public})
    foreach(folder IN LISTS arg_FOLDERS)
        joyvane_link_into(${own} ${folder})
    endforeach()
    foreach(header IN LISTS arg_PUBLIC)
        joyvane_link_into(${public} ${header})
    endforeach()
    file(MAKE_DIRECTORY ${public})
    target_include_directories(${target} PRIVATE ${own} PUBLIC ${public})
endfunction()

# Every header of `folder` is public.
function(joyvane_public_folder target folder)
    file(GLOB headers CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}
        ${PROJECT_SOURCE_DIR}/${folder}/*.h)
    joyvane_headers(${target} FOLDERS ${folder} PUBLIC ${headers})
endfunction()

function(joyvane_link_into root path)
    get_filename_component(parent ${root}/${path} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${path} ${root}/${path} SYMBOLIC)
endfunction()
