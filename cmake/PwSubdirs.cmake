# Adds every direct subfolder of the current folder that has a CMakeLists.txt, in name order,
# so that a new component folder needs no edit of its parent.
macro(pw_add_all_subdirectories)
  file(GLOB _pw_children LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}
       ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT _pw_children)
  foreach(_pw_child ${_pw_children})
    if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${_pw_child}
       AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${_pw_child}/CMakeLists.txt)
      add_subdirectory(${_pw_child})
    endif()
  endforeach()
endmacro()
