# Builds the demo catalogue database from its SQL sources.
#
# Run as a script:
#   cmake -DSQLITE3=<sqlite3> -DOUTPUT=<file> -DSOURCES=<a.sql|b.sql|...> -P build_catalogue.cmake
#
# The SQL files are loaded in the given order into OUTPUT.tmp by sqlite3
# with -bail, so the first error stops the build.  Only a complete
# database that passes the integrity and foreign-key checks replaces OUTPUT;
# on any failure the temporary file is removed and OUTPUT is left as it was.

cmake_minimum_required(VERSION 3.16)

foreach(var SQLITE3 OUTPUT SOURCES)
  if(NOT DEFINED ${var} OR "${${var}}" STREQUAL "")
    message(FATAL_ERROR "build_catalogue.cmake: ${var} is not set")
  endif()
endforeach()

string(REPLACE "|" ";" SOURCES "${SOURCES}")
set(tmp "${OUTPUT}.tmp")
file(REMOVE "${tmp}" "${tmp}-journal")

# One sqlite3 run per file, so that an error names its file.  Foreign keys
# are switched on for every run: they are a property of the connection.
foreach(src IN LISTS SOURCES)
  if(NOT EXISTS "${src}")
    file(REMOVE "${tmp}" "${tmp}-journal")
    message(FATAL_ERROR "build_catalogue.cmake: missing SQL source ${src}")
  endif()
  execute_process(
    COMMAND "${SQLITE3}" -bail -batch "${tmp}" "PRAGMA foreign_keys = ON;" ".read '${src}'"
    RESULT_VARIABLE load_result
    OUTPUT_VARIABLE load_output
    ERROR_VARIABLE load_error)
  if(NOT load_result EQUAL 0 OR NOT load_error STREQUAL "")
    file(REMOVE "${tmp}" "${tmp}-journal")
    message(FATAL_ERROR "Loading ${src} into the catalogue failed (${load_result}):\n${load_error}${load_output}")
  endif()
endforeach()

# Planner statistics, as a shipped catalogue carries them.
execute_process(
  COMMAND "${SQLITE3}" -bail -batch "${tmp}" "ANALYZE;"
  RESULT_VARIABLE analyze_result
  ERROR_VARIABLE analyze_error)
if(NOT analyze_result EQUAL 0)
  file(REMOVE "${tmp}" "${tmp}-journal")
  message(FATAL_ERROR "ANALYZE of the catalogue failed:\n${analyze_error}")
endif()

# The foreign keys were enforced while loading; check once more, together
# with the file's integrity, before the file is published.
execute_process(
  COMMAND "${SQLITE3}" -bail -batch "${tmp}" "PRAGMA integrity_check;" "PRAGMA foreign_key_check;"
  RESULT_VARIABLE check_result
  OUTPUT_VARIABLE check_output
  ERROR_VARIABLE check_error)
string(STRIP "${check_output}" check_output)
if(NOT check_result EQUAL 0 OR NOT check_output STREQUAL "ok" OR NOT check_error STREQUAL "")
  file(REMOVE "${tmp}" "${tmp}-journal")
  message(FATAL_ERROR "The catalogue failed its integrity check:\n${check_output}\n${check_error}")
endif()

file(RENAME "${tmp}" "${OUTPUT}")
