# One static library per layer folder. Sources are picked up by glob so that a
# new class file needs no CMake edit; a folder without sources yet makes no
# target, and layers that depend on it simply skip the missing dependency.
# EXCLUDE names subfolders that are layers of their own.
function(mercavo_layer name)
  cmake_parse_arguments(L "QT" "DIR" "DEPS;EXCLUDE" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       ${PROJECT_SOURCE_DIR}/${L_DIR}/*.cpp)
  # A layer's program (its main) lives in main/ and is built on its own.
  list(FILTER sources EXCLUDE REGEX "/${L_DIR}/main/")
  foreach(sub IN LISTS L_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "/${L_DIR}/${sub}/")
  endforeach()
  if(NOT sources)
    return()
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  foreach(dep IN LISTS L_DEPS)
    if(TARGET ${dep})
      target_link_libraries(${name} PUBLIC ${dep})
    endif()
  endforeach()
  if(L_QT)
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
  endif()
endfunction()

# Links each dependency that exists; see mercavo_layer.
function(mercavo_link target)
  foreach(dep IN LISTS ARGN)
    if(TARGET ${dep})
      target_link_libraries(${target} PRIVATE ${dep})
    endif()
  endforeach()
endfunction()

# One GoogleTest program per test folder, every suite registered with CTest.
function(mercavo_tests name)
  cmake_parse_arguments(T "" "DIR" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/${T_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE GTest::gtest GTest::gmock GTest::gtest_main)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  mercavo_link(${name} ${T_DEPS})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  # The test programs' own sources are assertions and set-up, whose speed
  # does not matter; what they exercise lives in the layers' libraries,
  # which keep the build's optimisation. Their macros make them slow to
  # optimise: -O0 halves the sanitized build's compile time for them.
  if(MERCAVO_SANITIZE AND CMAKE_BUILD_TYPE STREQUAL "Debug")
    target_compile_options(${name} PRIVATE -O0)
  endif()
  # Tests run in the build folder, against which the compiler (and ccache
  # with a base folder) names the sources that tests find files beside.
  # Each suite is one CTest test, found when CTest runs (TestSuites.cmake).
  set(suites_file "${CMAKE_CURRENT_BINARY_DIR}/${name}_suites.cmake")
  file(WRITE "${suites_file}"
       "set(MERCAVO_SUITE_EXE \"${CMAKE_BINARY_DIR}/tests/${name}\")\n"
       "set(MERCAVO_SUITE_DIR \"${CMAKE_BINARY_DIR}\")\n"
       "set(MERCAVO_SUITE_ENV \"MERCAVO_HOME=${CMAKE_BINARY_DIR}/bin\")\n"
       "include(\"${PROJECT_SOURCE_DIR}/cmake/TestSuites.cmake\")\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${suites_file}")
endfunction()
