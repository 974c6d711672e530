# Compiles the two message catalogues and writes them into catalogues_data.cpp, which the module embeds.
# Messages are written in French, so the French catalogue is the English one with each message as its own translation.
find_program(MSGFMT msgfmt REQUIRED)
find_program(MSGFILTER msgfilter REQUIRED)
find_program(MSGEN msgen REQUIRED)

set(english_po ${CMAKE_SOURCE_DIR}/src/settings/ParlixEnEn.po)
add_custom_command(OUTPUT catalogues_data.cpp VERBATIM
  BYPRODUCTS ParlixEnEn.mo ParlixEnFr.mo ParlixEnFr.po messages.pot
  DEPENDS ${english_po} ${CMAKE_SOURCE_DIR}/cmake/embed_files.cmake
  COMMAND ${MSGFILTER} --keep-header -i ${english_po} -o messages.pot sed -e d
  COMMAND ${MSGEN} --lang=fr -o ParlixEnFr.po messages.pot
  COMMAND ${MSGFMT} -o ParlixEnEn.mo ${english_po}
  COMMAND ${MSGFMT} -o ParlixEnFr.mo ParlixEnFr.po
  COMMAND ${CMAKE_COMMAND} -DOUTPUT=catalogues_data.cpp -DNAMESPACE=parlix::catalogues
          -DNAMES=CatalogueAnglais,CatalogueFrancais -DFILES=ParlixEnEn.mo,ParlixEnFr.mo
          -P ${CMAKE_SOURCE_DIR}/cmake/embed_files.cmake)
