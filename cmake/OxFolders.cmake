# ox_add_subfolders([FIRST folder...])
#
# Adds every immediate subfolder of the current source folder that has a CMakeLists.txt, the FIRST ones first
# and the rest in alphabetical order. A new folder needs no line in its parent, and branches that add folders
# merge without touching the same line. CMake looks again for new folders at each build.
function(ox_add_subfolders)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" "" "FIRST")
  file(GLOB lists CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt)
  set(folders ${arg_FIRST})
  foreach(list IN LISTS lists)
    get_filename_component(folder ${list} DIRECTORY)
    list(APPEND folders ${folder})
  endforeach()
  list(REMOVE_DUPLICATES folders)
  foreach(folder IN LISTS folders)
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/CMakeLists.txt)
      add_subdirectory(${folder})
    endif()
  endforeach()
endfunction()
