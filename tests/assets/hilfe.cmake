# The help texts of the built program folder and the help viewer's lookup.
tarvo_test(test_hilfe HilfeTest.cpp LIBS doxhilfe_kern)
add_dependencies(test_hilfe hilfetexte)
