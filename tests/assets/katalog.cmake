# The map catalogue and the lists of the built program folder, the catalogue reader and the map builder.
tarvo_test(test_katalog
    ${CMAKE_CURRENT_LIST_DIR}/KatalogTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GebauteKartenTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DatenTest.cpp
    LIBS kartenbau
)
target_compile_definitions(test_katalog PRIVATE TARVO_DATENORDNER="${CMAKE_SOURCE_DIR}/data")
add_dependencies(test_katalog katalogdaten)
