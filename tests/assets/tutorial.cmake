# The tutorial's built container and its page-file checker.
tarvo_test(test_tutorialbau
    ${CMAKE_CURRENT_LIST_DIR}/TutorialbilderTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SeitendateiTest.cpp
    LIBS seitenbau tarvo_seitentabelle
)
target_compile_definitions(test_tutorialbau PRIVATE TUTORIAL_BAUEN="$<TARGET_FILE:tutorial_bauen>"
                                                     BESCHRIFTUNGEN_MESSEN="$<TARGET_FILE:beschriftungen_messen>")
add_dependencies(test_tutorialbau tutorialbilder)
