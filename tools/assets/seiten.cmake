# The tutorial's pages: seiten_bauen checks the page files in data/tutorial and writes the page
# table, which is compiled into the tutorial; the program folder gets no file of them.
add_library(seitenbau STATIC ${CMAKE_CURRENT_LIST_DIR}/Seitendatei.cpp)
target_include_directories(seitenbau PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(seitenbau PUBLIC tarvo_tutorial_schrift)

add_executable(seiten_bauen ${CMAKE_CURRENT_LIST_DIR}/SeitenBauen.cpp)
target_link_libraries(seiten_bauen PRIVATE seitenbau)

set(seiten_daten ${CMAKE_SOURCE_DIR}/data/tutorial)
file(GLOB seiten_dateien CONFIGURE_DEPENDS ${seiten_daten}/*.seite)
set(seiten_tabelle ${CMAKE_CURRENT_BINARY_DIR}/Seitentabelle.cpp)
add_custom_command(
    OUTPUT ${seiten_tabelle}
    COMMAND seiten_bauen ${seiten_daten} ${seiten_tabelle}
    DEPENDS seiten_bauen ${seiten_dateien}
    COMMENT "Seiten des Tutorials prüfen: Seitentabelle"
    VERBATIM)
add_library(tarvo_seitentabelle STATIC ${seiten_tabelle})
target_include_directories(tarvo_seitentabelle PUBLIC ${CMAKE_SOURCE_DIR}/src)
