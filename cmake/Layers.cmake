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
  mercavo_batch(${name})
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

# Compiles a test program in batches when MERCAVO_BATCH is on: its sources
# go into the compiler MERCAVO_BATCH_SIZE at a time, each batch one
# translation unit, behind the precompiled form of tests/TestPrecompiled.h
# (GoogleTest and the standard library). At -O0 most of a test source's
# compile is those headers, read again for every file, and the assertions'
# templates and the headers' inline functions, emitted again for every
# file; a batch reads the precompiled header once and emits them once.
# (The layers' and the fuzz targets' sources are not worth it: at -O1 with
# the sanitizers the code they generate outweighs the headers, and loading
# the precompiled header costs a light source more than it saves.) Eight
# sources to a batch keep a compile error easy to place and leave enough
# batches to keep the cores of a small machine busy. Sources of one batch
# share their file scope: a test source keeps its helpers in its own
# namespace.
function(mercavo_batch target)
  if(NOT MERCAVO_BATCH)
    return()
  endif()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON
                                             UNITY_BUILD_BATCH_SIZE ${MERCAVO_BATCH_SIZE})
  target_precompile_headers(${target} PRIVATE ${PROJECT_SOURCE_DIR}/tests/TestPrecompiled.h)
  # GCC takes a batch's sources for headers and warns of a test class whose
  # fixture is in its source's anonymous namespace, as if the header could
  # be included in two files; a source is compiled once.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
  endif()
  # ccache needs the preprocessor to name the precompiled header it used
  # (and the sloppiness that CMakeLists gives it) to cache these compiles.
  if(CCACHE_PROGRAM AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -fpch-preprocess)
  endif()
endfunction()
