# Copies the installed resources into the build folder, all but the codes archive's source
# lists (the archive itself is built from them by the codesarchive program).
file(GLOB entries RELATIVE ${SOURCE} ${SOURCE}/*)
foreach(entry IN LISTS entries)
  if(entry STREQUAL "codes")
    continue()
  endif()
  file(COPY "${SOURCE}/${entry}" DESTINATION "${TARGET}")
endforeach()
