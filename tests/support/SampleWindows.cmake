# The sample windows, without GoogleTest, for the tests, the benchmarks and
# the fuzzers (which build without the test suites).
if(NOT TARGET corvane_sample_windows)
  add_library(corvane_sample_windows STATIC ${CMAKE_CURRENT_LIST_DIR}/SampleWindows.cpp)
  target_include_directories(corvane_sample_windows PUBLIC ${CMAKE_CURRENT_LIST_DIR})
  target_link_libraries(corvane_sample_windows PUBLIC corvane_core)
endif()
