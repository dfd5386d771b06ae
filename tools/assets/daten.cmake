# The map catalogue and the lists: daten_bauen makes karten.lst from the recipes in data/karten,
# firmen.lst from data/firmen.txt, and the empty punkte.lst and sonderer.lst.
add_library(kartenbau STATIC
    ${CMAKE_CURRENT_LIST_DIR}/DatenListen.cpp
    ${CMAKE_CURRENT_LIST_DIR}/KartenBauen.cpp
    ${CMAKE_CURRENT_LIST_DIR}/KartenBesitz.cpp
    ${CMAKE_CURRENT_LIST_DIR}/KartenBild.cpp
    ${CMAKE_CURRENT_LIST_DIR}/KartenEntwurf.cpp
    ${CMAKE_CURRENT_LIST_DIR}/KartenGelände.cpp
    ${CMAKE_CURRENT_LIST_DIR}/KartenGezeichnet.cpp
    ${CMAKE_CURRENT_LIST_DIR}/KartenGleise.cpp
    ${CMAKE_CURRENT_LIST_DIR}/KartenKüste.cpp
    ${CMAKE_CURRENT_LIST_DIR}/KartenRezept.cpp
    ${CMAKE_CURRENT_LIST_DIR}/KartenRohstoffe.cpp
)
target_include_directories(kartenbau PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(kartenbau PUBLIC tarvo_regeln)

add_executable(daten_bauen ${CMAKE_CURRENT_LIST_DIR}/DatenBauen.cpp)
target_link_libraries(daten_bauen PRIVATE kartenbau)

set(daten_quelle ${CMAKE_SOURCE_DIR}/data)
file(GLOB daten_rezepte CONFIGURE_DEPENDS ${daten_quelle}/karten/*.karte)
add_custom_command(
    OUTPUT ${TARVO_PROGRAMMORDNER}/karten.lst ${TARVO_PROGRAMMORDNER}/firmen.lst
    COMMAND daten_bauen --daten ${daten_quelle} --ziel ${TARVO_PROGRAMMORDNER}
    DEPENDS daten_bauen ${daten_rezepte} ${daten_quelle}/firmen.txt
    COMMENT "Kartenkatalog und Firmenliste"
    VERBATIM
)
# No inputs: the lists are made once and then left to the game, which appends to them.
add_custom_command(
    OUTPUT ${TARVO_PROGRAMMORDNER}/punkte.lst ${TARVO_PROGRAMMORDNER}/sonderer.lst
    COMMAND daten_bauen --listen ${TARVO_PROGRAMMORDNER}
    COMMENT "Leere Listen punkte.lst und sonderer.lst"
    VERBATIM
)
add_custom_target(katalogdaten ALL DEPENDS
    ${TARVO_PROGRAMMORDNER}/karten.lst ${TARVO_PROGRAMMORDNER}/firmen.lst
    ${TARVO_PROGRAMMORDNER}/punkte.lst ${TARVO_PROGRAMMORDNER}/sonderer.lst
)
add_dependencies(programmordner katalogdaten)
