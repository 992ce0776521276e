# Pictures built into the program: the PNG files (toolbar images, about-box
# pictures, the frame's icon sizes and every double-size drawing for
# high-density screens) are turned into byte arrays at build time; the XPM
# pictures are C source already and are included directly.
set(_embedded_dir ${CMAKE_CURRENT_BINARY_DIR}/embedded)
set(_embedded_header ${_embedded_dir}/resources/EmbeddedPngData.h)
set(_embedded_pngs
  ${CMAKE_CURRENT_LIST_DIR}/tlb_NewDocumentHS.png
  ${CMAKE_CURRENT_LIST_DIR}/tlb_openHS.png
  ${CMAKE_CURRENT_LIST_DIR}/tlb_saveHS.png
  ${CMAKE_CURRENT_LIST_DIR}/tlb_PrintHS.png
  ${CMAKE_CURRENT_LIST_DIR}/tlb_NewDocumentHS_2x.png
  ${CMAKE_CURRENT_LIST_DIR}/tlb_openHS_2x.png
  ${CMAKE_CURRENT_LIST_DIR}/tlb_saveHS_2x.png
  ${CMAKE_CURRENT_LIST_DIR}/tlb_PrintHS_2x.png
  ${CMAKE_CURRENT_LIST_DIR}/logo-corvane-trasparente.png
  ${CMAKE_CURRENT_LIST_DIR}/logo-corvane-trasparente_2x.png
  ${CMAKE_CURRENT_LIST_DIR}/Zorvath_icon48_2x.png
  ${CMAKE_CURRENT_LIST_DIR}/AntaDestra_2x.png
  ${CMAKE_CURRENT_LIST_DIR}/AntaSinistra_2x.png
  ${CMAKE_CURRENT_LIST_DIR}/DoppiaAntaDestra_2x.png
  ${CMAKE_CURRENT_LIST_DIR}/DoppiaAntaSinistra_2x.png
  ${CMAKE_CURRENT_LIST_DIR}/corvane-16.png
  ${CMAKE_CURRENT_LIST_DIR}/corvane-48.png
  ${CMAKE_CURRENT_LIST_DIR}/corvane-64.png
  ${CMAKE_CURRENT_LIST_DIR}/corvane-128.png
  ${CMAKE_CURRENT_LIST_DIR}/corvane.png)
string(REPLACE ";" "|" _embedded_inputs "${_embedded_pngs}")

add_custom_command(
  OUTPUT ${_embedded_header}
  COMMAND ${CMAKE_COMMAND} -DOUTPUT=${_embedded_header} -DINPUTS=${_embedded_inputs}
          -P ${CMAKE_CURRENT_LIST_DIR}/embed_file.cmake
  DEPENDS ${_embedded_pngs} ${CMAKE_CURRENT_LIST_DIR}/embed_file.cmake
  COMMENT "Embedding the toolbar, about-box and icon pictures"
  VERBATIM)

target_sources(corvane_ui PRIVATE ${_embedded_header})
target_include_directories(corvane_ui PRIVATE ${_embedded_dir})
