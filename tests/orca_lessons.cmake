# Orca runs once for a user on the whole machine. The lessons of a test run take turns by CTest's
# own lock, one at a time with nothing beside them (Orca answers keys at a person's pace, and on a
# machine busy with the rest of the suite it was once seen to fall behind a lesson); a test run
# takes its turn among the machine's others in a fixture before its first lesson and after its
# last, so that a lesson's timeout counts only the lesson. Included where the suite has Orca.
set(orca_machine ${CMAKE_CURRENT_BINARY_DIR}/orca_machine_lock)
add_test(NAME orca_machine_taken COMMAND /usr/bin/python3
  ${CMAKE_CURRENT_SOURCE_DIR}/desktop/orca_machine_lock.py take ${orca_machine})
add_test(NAME orca_machine_given COMMAND /usr/bin/python3
  ${CMAKE_CURRENT_SOURCE_DIR}/desktop/orca_machine_lock.py give ${orca_machine})
set_tests_properties(orca_machine_taken PROPERTIES FIXTURES_SETUP orca_machine
  TIMEOUT 3600 LABELS "orca")
set_tests_properties(orca_machine_given PROPERTIES FIXTURES_CLEANUP orca_machine LABELS "orca")

function(rotelia_orca_lesson name timeout)
  set_property(TEST ${name} APPEND PROPERTY RESOURCE_LOCK orca)
  set_property(TEST ${name} APPEND PROPERTY FIXTURES_REQUIRED orca_machine)
  set_tests_properties(${name} PROPERTIES RUN_SERIAL TRUE TIMEOUT ${timeout})
endfunction()
