# Run by the build (cmake -P) for one library: writes OUT_DIR/moc_<name>.cpp for every header
# named in HEADERS, moc's output for a header that declares a Qt object and a file that only says
# so for any other, each file rewritten only when its content changes (so that a header edited
# without touching its Qt objects compiles nothing again). The library's unity batches include
# these files, which puts its Qt objects' meta code in the batches instead of a unit of its own.
#   -DMOC=<moc> -DPARAMETERS=<moc options file> -DOUT_DIR=<dir> -DHEADERS=<a;b;...>
foreach(header IN LISTS HEADERS)
  get_filename_component(base ${header} NAME_WE)
  set(out ${OUT_DIR}/moc_${base}.cpp)
  file(STRINGS ${header} declares REGEX "Q_OBJECT|Q_GADGET|Q_NAMESPACE" LIMIT_COUNT 1)
  if(declares)
    execute_process(COMMAND ${MOC} @${PARAMETERS} -o ${out}.new ${header} RESULT_VARIABLE failed)
    if(failed)
      file(REMOVE ${out}.new)
      message(FATAL_ERROR "moc failed on ${header}")
    endif()
  else()
    file(WRITE ${out}.new "// ${base}.h declares no Qt object.\n")
  endif()
  file(COPY_FILE ${out}.new ${out} ONLY_IF_DIFFERENT)
  file(REMOVE ${out}.new)
endforeach()
