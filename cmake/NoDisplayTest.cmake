# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -DPROGRAM=path/to/tabulix -P NoDisplayTest.cmake: runs the program with an empty
# environment and expects one line on stderr and exit code 2, not Qt's abort.
execute_process(COMMAND env -i ${PROGRAM}
  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 30)
set(expected "tabulix: no display (DISPLAY and WAYLAND_DISPLAY are not set)\n")
if(NOT code STREQUAL "2" OR NOT err STREQUAL expected OR NOT out STREQUAL "")
  message(FATAL_ERROR "exit code ${code}, stdout [${out}], stderr [${err}]")
endif()
