# Run by CTest before the tests (see mercavo_tests): registers one test per
# GoogleTest suite of a test program. A test program of the sanitized build
# takes about a second of processor time to start and to check for leaks at
# its end; one start per suite instead of one per test saves most of that,
# while a failure still names its suite, and the log names the test.
#
# In: MERCAVO_SUITE_EXE (the program), MERCAVO_SUITE_DIR (where tests run),
# MERCAVO_SUITE_ENV (their environment).

get_filename_component(program "${MERCAVO_SUITE_EXE}" NAME)
if(NOT EXISTS "${MERCAVO_SUITE_EXE}")
  add_test("${program}_NOT_BUILT" "${program}_NOT_BUILT")
  return()
endif()
execute_process(COMMAND "${MERCAVO_SUITE_EXE}" --gtest_list_tests
                WORKING_DIRECTORY "${MERCAVO_SUITE_DIR}"
                OUTPUT_VARIABLE listing
                RESULT_VARIABLE result
                TIMEOUT 300)
if(NOT result EQUAL 0)
  add_test("${program}_LISTING_FAILED" "${MERCAVO_SUITE_EXE}" --gtest_list_tests)
  set_tests_properties("${program}_LISTING_FAILED" PROPERTIES
                       WORKING_DIRECTORY "${MERCAVO_SUITE_DIR}")
  return()
endif()

# A suite line starts in the first column and ends its name with a dot; its
# tests follow, indented. Parameter notes after '#' may hold any character,
# semicolons too, so the lines are split on a placeholder.
string(REPLACE ";" "<semicolon>" listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
set(suites "")
foreach(line IN LISTS lines)
  if(line MATCHES "^([A-Za-z0-9_/]+)\\.")
    set(suite "${CMAKE_MATCH_1}")
    list(APPEND suites "${suite}")
    set(count_${suite} 0)
  elseif(line MATCHES "^  [A-Za-z0-9_/]+" AND DEFINED suite)
    math(EXPR count_${suite} "${count_${suite}} + 1")
  endif()
endforeach()

foreach(suite IN LISTS suites)
  # Ten minutes a test, as for a single test, up to an hour for the suite.
  math(EXPR limit "600 * ${count_${suite}}")
  if(limit GREATER 3600)
    set(limit 3600)
  elseif(limit LESS 600)
    set(limit 600)
  endif()
  # Suites of one name live in several programs: the program names the test.
  set(test "${program}.${suite}")
  add_test("${test}" "${MERCAVO_SUITE_EXE}" "--gtest_filter=${suite}.*")
  set_tests_properties("${test}" PROPERTIES
                       WORKING_DIRECTORY "${MERCAVO_SUITE_DIR}"
                       ENVIRONMENT "${MERCAVO_SUITE_ENV}"
                       TIMEOUT ${limit})
  # The suites that run whole game programs take minutes each and keep a
  # core only half busy: started first, they overlap the short suites
  # instead of running alone at the end of a fresh build's first run (CTest
  # has no times of its own to order by until then). The suites that play
  # whole months in the test program itself come next.
  if(suite MATCHES "ProcessTest$|ProgramTest$|^NetProcess$")
    set_tests_properties("${test}" PROPERTIES COST 1000)
  elseif(suite MATCHES "^TurnDriverTest$|^ComReuseCheck|^JudgeReportTest$")
    set_tests_properties("${test}" PROPERTIES COST 500)
  endif()
endforeach()
