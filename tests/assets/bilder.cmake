# The built picture container: every picture of the table, every map tile, reproducible bytes.
tarvo_test(test_assets ${CMAKE_CURRENT_LIST_DIR}/BilderTest.cpp)
target_include_directories(test_assets PRIVATE ${CMAKE_SOURCE_DIR}/tools/assets)
target_compile_definitions(test_assets PRIVATE LUMO_BAUEN="$<TARGET_FILE:lumo_bauen>")
add_dependencies(test_assets tarvo_lumo_bilder)
