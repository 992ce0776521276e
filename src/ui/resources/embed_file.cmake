# Writes a C++ header holding the bytes of some files as arrays, one per file,
# named after the file (for example tlb_openHS.png -> tlb_openHS_png).
#
#   cmake -DOUTPUT=<header> -DINPUTS=<file>|<file>|... -P embed_file.cmake
#
# The file list uses '|' because a ';' list does not survive a custom command.

if(NOT OUTPUT OR NOT INPUTS)
  message(FATAL_ERROR "embed_file.cmake needs OUTPUT and INPUTS")
endif()
string(REPLACE "|" ";" _inputs "${INPUTS}")

set(_text "// Generated at build time by embed_file.cmake; do not edit.\n#pragma once\n")
foreach(_input IN LISTS _inputs)
  get_filename_component(_name "${_input}" NAME)
  string(MAKE_C_IDENTIFIER "${_name}" _symbol)
  file(READ "${_input}" _hex HEX)
  string(LENGTH "${_hex}" _digits)
  math(EXPR _bytes "${_digits} / 2")
  # 16 bytes a line, each byte as 0xNN.
  string(REGEX REPLACE "(................................)" "\\1\n" _hex "${_hex}")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1, " _hex "${_hex}")
  string(REPLACE ", \n" ",\n" _hex "${_hex}")
  string(APPEND _text "\n// ${_name}, ${_bytes} bytes\n"
                      "inline constexpr unsigned char ${_symbol}[] = {\n${_hex}\n};\n")
endforeach()

file(WRITE "${OUTPUT}" "${_text}")
