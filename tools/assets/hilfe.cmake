# The help files of the program folder: tarvo.dox from data/hilfe/spiel (in the order of the file
# names), the viewer's own doxhilfe.dox and its readme doxhilfe.txt.
add_executable(hilfe_bauen ${CMAKE_CURRENT_LIST_DIR}/HilfeBauen.cpp)
target_link_libraries(hilfe_bauen PRIVATE doxhilfe_kern)

set(hilfe_daten ${CMAKE_SOURCE_DIR}/data/hilfe)
file(GLOB hilfe_spiel CONFIGURE_DEPENDS ${hilfe_daten}/spiel/*.dox)
list(SORT hilfe_spiel)

add_custom_command(
    OUTPUT ${TARVO_PROGRAMMORDNER}/tarvo.dox
    COMMAND hilfe_bauen themen ${TARVO_PROGRAMMORDNER}/tarvo.dox ${hilfe_spiel}
    DEPENDS hilfe_bauen ${hilfe_spiel}
    COMMENT "Hilfetexte: tarvo.dox"
    VERBATIM)
add_custom_command(
    OUTPUT ${TARVO_PROGRAMMORDNER}/doxhilfe.dox ${TARVO_PROGRAMMORDNER}/doxhilfe.txt
    COMMAND hilfe_bauen themen ${TARVO_PROGRAMMORDNER}/doxhilfe.dox ${hilfe_daten}/doxhilfe.dox
    COMMAND hilfe_bauen text ${TARVO_PROGRAMMORDNER}/doxhilfe.txt ${hilfe_daten}/doxhilfe.txt
    DEPENDS hilfe_bauen ${hilfe_daten}/doxhilfe.dox ${hilfe_daten}/doxhilfe.txt
    COMMENT "Hilfetexte: doxhilfe.dox, doxhilfe.txt"
    VERBATIM)
add_custom_target(hilfetexte ALL DEPENDS
    ${TARVO_PROGRAMMORDNER}/tarvo.dox
    ${TARVO_PROGRAMMORDNER}/doxhilfe.dox
    ${TARVO_PROGRAMMORDNER}/doxhilfe.txt)
add_dependencies(programmordner hilfetexte)
