# Third-party libraries, each behind one target name.

# wxWidgets: the headless core may use only base, xml and net; the GUI adds
# the windowing libraries.
find_package(wxWidgets 3.2 REQUIRED COMPONENTS base xml net)
set(_wx_base_libs ${wxWidgets_LIBRARIES})
set(_wx_base_defs ${wxWidgets_DEFINITIONS})
set(_wx_incs ${wxWidgets_INCLUDE_DIRS})
set(_wx_flags ${wxWidgets_CXX_FLAGS})

add_library(wx_base INTERFACE)
target_include_directories(wx_base SYSTEM INTERFACE ${_wx_incs})
target_compile_definitions(wx_base INTERFACE ${_wx_base_defs})
target_compile_options(wx_base INTERFACE ${_wx_flags})
target_link_libraries(wx_base INTERFACE ${_wx_base_libs})

unset(wxWidgets_LIBRARIES)
find_package(wxWidgets 3.2 REQUIRED COMPONENTS html core xml net base)
add_library(wx_gui INTERFACE)
target_include_directories(wx_gui SYSTEM INTERFACE ${wxWidgets_INCLUDE_DIRS})
target_compile_definitions(wx_gui INTERFACE ${wxWidgets_DEFINITIONS})
target_compile_options(wx_gui INTERFACE ${wxWidgets_CXX_FLAGS})
target_link_libraries(wx_gui INTERFACE ${wxWidgets_LIBRARIES})

find_package(PkgConfig REQUIRED)
pkg_check_modules(WXSQLITE3 REQUIRED IMPORTED_TARGET wxsqlite3-3.2)
# The catalogue steps its statements with the engine's own API under the wrapper's connection.
pkg_check_modules(SQLITE3 REQUIRED IMPORTED_TARGET sqlite3)

if(CORVANE_BUILD_TESTS)
  find_package(GTest REQUIRED)
endif()

# PDF export: cairo + pango, with fonts found through fontconfig.
pkg_check_modules(PANGOCAIRO REQUIRED IMPORTED_TARGET pangocairo)
# Update transfers: http and https with redirects.
pkg_check_modules(CURL REQUIRED IMPORTED_TARGET libcurl)
# Signatures of the update server's files (Ed25519).
pkg_check_modules(SODIUM REQUIRED IMPORTED_TARGET libsodium)
