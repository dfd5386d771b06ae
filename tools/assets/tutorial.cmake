# Tutorial.lumo: the pictures of the tutorial, drawn by tutorial_bauen.
add_executable(tutorial_bauen ${CMAKE_CURRENT_LIST_DIR}/TutorialBauen.cpp)
target_link_libraries(tutorial_bauen PRIVATE tarvo_lumo)

add_custom_command(
    OUTPUT ${TARVO_PROGRAMMORDNER}/Tutorial.lumo
    COMMAND tutorial_bauen ${TARVO_PROGRAMMORDNER}/Tutorial.lumo
    DEPENDS tutorial_bauen
    COMMENT "Bilder des Tutorials: Tutorial.lumo"
    VERBATIM)
add_custom_target(tutorialbilder ALL DEPENDS ${TARVO_PROGRAMMORDNER}/Tutorial.lumo)
add_dependencies(programmordner tutorialbilder)
