# Compiles the two message catalogues into qrc_catalogues.cpp, the Qt resource that the module embeds.
# Messages are written in French, so the French catalogue is the English one with each message as its own translation.
find_program(MSGFMT msgfmt REQUIRED)
find_program(MSGFILTER msgfilter REQUIRED)
find_program(MSGEN msgen REQUIRED)

set(english_po ${CMAKE_SOURCE_DIR}/src/settings/ParlixEnEn.po)
configure_file(src/settings/catalogues.qrc catalogues.qrc COPYONLY)
add_custom_command(OUTPUT qrc_catalogues.cpp VERBATIM
  BYPRODUCTS ParlixEnEn.mo ParlixEnFr.mo ParlixEnFr.po messages.pot
  DEPENDS ${english_po} ${CMAKE_BINARY_DIR}/catalogues.qrc
  COMMAND ${MSGFILTER} --keep-header -i ${english_po} -o messages.pot sed -e d
  COMMAND ${MSGEN} --lang=fr -o ParlixEnFr.po messages.pot
  COMMAND ${MSGFMT} -o ParlixEnEn.mo ${english_po}
  COMMAND ${MSGFMT} -o ParlixEnFr.mo ParlixEnFr.po
  COMMAND Qt5::rcc --format-version 1 --no-compress --name catalogues -o qrc_catalogues.cpp catalogues.qrc)
