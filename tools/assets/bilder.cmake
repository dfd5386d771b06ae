# The picture builder: draws every picture and every map tile into Tarvo.lumo.
add_executable(lumo_bauen
    ${CMAKE_CURRENT_LIST_DIR}/LumoBauen.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Bilder.cpp
    ${CMAKE_CURRENT_LIST_DIR}/BilderBauten.cpp
    ${CMAKE_CURRENT_LIST_DIR}/BilderFenster.cpp
    ${CMAKE_CURRENT_LIST_DIR}/BilderFiguren.cpp
    ${CMAKE_CURRENT_LIST_DIR}/BilderKnöpfe.cpp
    ${CMAKE_CURRENT_LIST_DIR}/BilderWaren.cpp
    ${CMAKE_CURRENT_LIST_DIR}/BilderWertung.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Bogen.cpp
    ${CMAKE_CURRENT_LIST_DIR}/KachelGelände.cpp
    ${CMAKE_CURRENT_LIST_DIR}/KachelGleise.cpp
    ${CMAKE_CURRENT_LIST_DIR}/KachelMotive.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Kacheln.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Malen.cpp
)
target_link_libraries(lumo_bauen PRIVATE tarvo_regeln tarvo_lumo Qt6::Gui)

set(TARVO_LUMO ${TARVO_PROGRAMMORDNER}/Tarvo.lumo)
add_custom_command(
    OUTPUT ${TARVO_LUMO}
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen $<TARGET_FILE:lumo_bauen> ${TARVO_LUMO}
    DEPENDS lumo_bauen
    COMMENT "Bilder und Kacheln nach Tarvo.lumo"
    VERBATIM
)
add_custom_target(tarvo_lumo_bilder ALL DEPENDS ${TARVO_LUMO})
add_dependencies(programmordner tarvo_lumo_bilder)
