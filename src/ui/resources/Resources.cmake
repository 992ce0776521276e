# Pictures built into the program: the toolbar images and the about-box logo
# are PNG files turned into byte arrays at build time (the XPM pictures are
# C source already and are included directly).
set(_embedded_dir ${CMAKE_CURRENT_BINARY_DIR}/embedded)
set(_embedded_header ${_embedded_dir}/resources/EmbeddedPngData.h)
set(_embedded_pngs
  ${CMAKE_CURRENT_LIST_DIR}/tlb_NewDocumentHS.png
  ${CMAKE_CURRENT_LIST_DIR}/tlb_openHS.png
  ${CMAKE_CURRENT_LIST_DIR}/tlb_saveHS.png
  ${CMAKE_CURRENT_LIST_DIR}/tlb_PrintHS.png
  ${CMAKE_CURRENT_LIST_DIR}/logo-corvane-trasparente.png)
string(REPLACE ";" "|" _embedded_inputs "${_embedded_pngs}")

add_custom_command(
  OUTPUT ${_embedded_header}
  COMMAND ${CMAKE_COMMAND} -DOUTPUT=${_embedded_header} -DINPUTS=${_embedded_inputs}
          -P ${CMAKE_CURRENT_LIST_DIR}/embed_file.cmake
  DEPENDS ${_embedded_pngs} ${CMAKE_CURRENT_LIST_DIR}/embed_file.cmake
  COMMENT "Embedding the toolbar and about-box pictures"
  VERBATIM)

target_sources(corvane_ui PRIVATE ${_embedded_header})
target_include_directories(corvane_ui PRIVATE ${_embedded_dir})
