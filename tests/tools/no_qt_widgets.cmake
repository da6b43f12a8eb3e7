# The tools read and write files and show no window: none may need Qt Widgets at load time.
# Run as: cmake -DTOOLS=<file>;<file>... -P no_qt_widgets.cmake
foreach(tool IN LISTS TOOLS)
  execute_process(COMMAND readelf -d ${tool} OUTPUT_VARIABLE dynamic RESULT_VARIABLE status)
  if(NOT status EQUAL 0 OR NOT dynamic MATCHES "NEEDED")
    message(FATAL_ERROR "cannot read the libraries ${tool} needs")
  endif()
  if(dynamic MATCHES "libQt6Widgets")
    message(FATAL_ERROR "${tool} needs Qt Widgets")
  endif()
endforeach()
