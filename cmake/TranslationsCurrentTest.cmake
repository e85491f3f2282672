# SPDX-License-Identifier: GPL-3.0-or-later
# Fails while a translation file is out of date with the sources or unfinished:
#   cmake -DLUPDATE=… -DSOURCES=src -DOPTIONS="…" -DTS_FILES="a.ts;b.ts" -DWORK=dir -P this
# lupdate runs on a copy of each file; any entry it would add, drop or change, and any entry
# left unfinished, vanished or obsolete, is listed.
set(failed FALSE)
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
set(options ${OPTIONS})
foreach(ts IN LISTS TS_FILES)
  get_filename_component(name "${ts}" NAME)
  set(copy "${WORK}/${name}")
  file(COPY_FILE "${ts}" "${copy}")
  execute_process(COMMAND "${LUPDATE}" ${options} "${SOURCES}" -ts "${copy}"
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT status EQUAL 0)
    message(SEND_ERROR "lupdate failed on ${name}:\n${output}")
    set(failed TRUE)
    continue()
  endif()
  file(READ "${ts}" before)
  file(READ "${copy}" after)
  if(NOT before STREQUAL after)
    execute_process(COMMAND diff -u "${ts}" "${copy}" OUTPUT_VARIABLE difference)
    message(SEND_ERROR "${name} is out of date with the sources; run "
      "cmake --build build --target update_translations and translate what is new:\n${difference}")
    set(failed TRUE)
  endif()
  string(REGEX MATCHALL "<source>[^<]*</source>[ \n]*(<comment>[^<]*</comment>[ \n]*)?<translation type=\"(unfinished|vanished|obsolete)\"" open "${after}")
  foreach(entry IN LISTS open)
    string(REGEX REPLACE "[ \n]+" " " entry "${entry}")
    message(SEND_ERROR "${name}: ${entry}")
    set(failed TRUE)
  endforeach()
endforeach()
if(failed)
  message(FATAL_ERROR "translations are not current")
endif()
