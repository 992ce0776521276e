# AddressSanitizer and UndefinedBehaviorSanitizer for every target of the
# project (scripts/test-sanitizers). Meant for a Debug build: without
# optimisation the reports point at the right lines.
if(NOT CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  message(FATAL_ERROR "CORVANE_SANITIZE needs gcc or clang")
endif()
if(NOT CMAKE_BUILD_TYPE STREQUAL "Debug")
  message(WARNING "CORVANE_SANITIZE is meant for CMAKE_BUILD_TYPE=Debug (now ${CMAKE_BUILD_TYPE})")
endif()

# float-cast-overflow is undefined behaviour that -fsanitize=undefined leaves
# out. Any undefined behaviour ends the process like an address error does, so
# the test that caused it fails instead of only printing a line.
set(CORVANE_SANITIZER_FLAGS -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
add_compile_options(${CORVANE_SANITIZER_FLAGS} -fno-omit-frame-pointer)
add_link_options(${CORVANE_SANITIZER_FLAGS})
# The standard library's own checks (an index past the end of a vector or
# string) without changing its layout.
add_compile_definitions(_GLIBCXX_ASSERTIONS)
