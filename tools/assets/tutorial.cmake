# Tutorial.lumo: the tutorial's buttons and arrows, drawn, and its page pictures, taken from the
# game's own windows (and the help viewer's) by tutorial_bauen in a scratch program folder.
add_executable(tutorial_bauen
    ${CMAKE_CURRENT_LIST_DIR}/TutorialBauen.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Aufnahmehilfen.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TutorialAbteilungen.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TutorialAufnahmen.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TutorialKnöpfe.cpp
)
target_link_libraries(tutorial_bauen PRIVATE tarvo_fenster doxhilfe_kern tarvo_seitentabelle)

# The widths of a few captions as the game draws them, which the picture builder checks its
# pictures against.
add_executable(beschriftungen_messen ${CMAKE_CURRENT_LIST_DIR}/BeschriftungenMessen.cpp)
target_link_libraries(beschriftungen_messen PRIVATE tarvo_fenster)

set(tutorial_spieldaten
    ${TARVO_PROGRAMMORDNER}/Tarvo.lumo ${TARVO_PROGRAMMORDNER}/karten.lst ${TARVO_PROGRAMMORDNER}/firmen.lst
    ${TARVO_PROGRAMMORDNER}/tarvo.dox ${TARVO_PROGRAMMORDNER}/doxhilfe.dox)
set(beschriftungsbreiten ${CMAKE_CURRENT_BINARY_DIR}/beschriftungsbreiten.txt)
add_custom_command(
    OUTPUT ${TARVO_PROGRAMMORDNER}/Tutorial.lumo
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
            $<TARGET_FILE:beschriftungen_messen> ${beschriftungsbreiten}
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
            $<TARGET_FILE:tutorial_bauen> ${TARVO_PROGRAMMORDNER}/Tutorial.lumo ${TARVO_PROGRAMMORDNER}
            ${CMAKE_CURRENT_BINARY_DIR}/tutorialbilder ${beschriftungsbreiten}
    DEPENDS tutorial_bauen beschriftungen_messen ${tutorial_spieldaten}
    COMMENT "Bilder des Tutorials: Tutorial.lumo"
    VERBATIM)
add_custom_target(tutorialbilder ALL DEPENDS ${TARVO_PROGRAMMORDNER}/Tutorial.lumo)
add_dependencies(programmordner tutorialbilder)
