# libFuzzer targets (scripts/fuzz). Every target of the project is built with
# coverage instrumentation for libFuzzer and with AddressSanitizer and
# UndefinedBehaviorSanitizer; any undefined behaviour ends the process like an
# address error does, so the fuzzer records it as a crash. Only the harnesses
# in fuzz/ link libFuzzer itself (-fsanitize=fuzzer); other executables link
# the sanitizer runtimes alone.
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  message(FATAL_ERROR
    "CORVANE_BUILD_FUZZERS needs clang, not ${CMAKE_CXX_COMPILER_ID} (${CMAKE_CXX_COMPILER}). "
    "Configure a fresh build directory with CC=clang CXX=clang++, or run scripts/fuzz.")
endif()
if(CORVANE_SANITIZE)
  message(FATAL_ERROR "CORVANE_BUILD_FUZZERS brings its own sanitizers: leave CORVANE_SANITIZE off")
endif()

set(CORVANE_FUZZ_SANITIZERS address,undefined)
set(CORVANE_FUZZ_COMPILE_FLAGS
  -fsanitize=fuzzer-no-link,${CORVANE_FUZZ_SANITIZERS}
  -fno-sanitize-recover=all
  -fno-omit-frame-pointer
  -g)

# A missing clang runtime (libclang-rt-14-dev) shows up here, not at the
# first harness link.
include(CheckCXXSourceCompiles)
set(CMAKE_REQUIRED_FLAGS "-fsanitize=fuzzer,${CORVANE_FUZZ_SANITIZERS}")
set(CMAKE_REQUIRED_LINK_OPTIONS "-fsanitize=fuzzer,${CORVANE_FUZZ_SANITIZERS}")
check_cxx_source_compiles([[
#include <cstddef>
#include <cstdint>
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t*, std::size_t) { return 0; }
]] CORVANE_HAVE_LIBFUZZER)
unset(CMAKE_REQUIRED_FLAGS)
unset(CMAKE_REQUIRED_LINK_OPTIONS)
if(NOT CORVANE_HAVE_LIBFUZZER)
  message(FATAL_ERROR
    "clang cannot link a libFuzzer harness with ${CORVANE_FUZZ_SANITIZERS}: "
    "install clang's runtimes (scripts/bootstrap --test)")
endif()

add_compile_options(${CORVANE_FUZZ_COMPILE_FLAGS})
add_link_options(-fsanitize=${CORVANE_FUZZ_SANITIZERS})
