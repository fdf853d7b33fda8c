# One static library per layer folder. Sources are picked up by glob so that a
# new class file needs no CMake edit; a folder without sources yet makes no
# target, and layers that depend on it simply skip the missing dependency.
# EXCLUDE names subfolders that are layers of their own. The sources compile
# in batches (mercavo_batch) unless UNBATCHED.
function(mercavo_layer name)
  cmake_parse_arguments(L "QT;UNBATCHED" "DIR" "DEPS;EXCLUDE" ${ARGN})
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
  if(NOT L_UNBATCHED)
    mercavo_batch(${name})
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
# PRECOMPILED_FROM names a test program whose precompiled header this one
# reads too (see mercavo_batch).
function(mercavo_tests name)
  cmake_parse_arguments(T "" "DIR;PRECOMPILED_FROM" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/${T_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE GTest::gtest GTest::gmock GTest::gtest_main)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  mercavo_link(${name} ${T_DEPS})
  if(T_PRECOMPILED_FROM)
    mercavo_batch(${name} PRECOMPILED_FROM ${T_PRECOMPILED_FROM}
                  SIZE ${MERCAVO_TEST_BATCH_SIZE})
  else()
    mercavo_batch(${name} PRECOMPILED ${PROJECT_SOURCE_DIR}/tests/TestPrecompiled.h
                  SIZE ${MERCAVO_TEST_BATCH_SIZE})
  endif()
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  mercavo_test_code(${name})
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

# Test code (the test programs' sources and the test helpers) is assertions
# and set-up, whose speed does not matter; what it exercises lives in the
# layers' libraries, which keep the build's optimisation. Its macros make it
# slow to optimise: -O0 halves the sanitized build's compile time for it.
# It compiles without UBSan: its checks of every step through gtest's and
# gmock's class templates took a third of its compile time, and what they
# would find is a fault of the test's own code. AddressSanitizer stays, and
# the layers' code keeps every check, but for an inline function of theirs
# that a test compiles too, whose copy the linker may take from the test
# (the game programs that the process tests run, and the fuzz replays,
# link no test code).
function(mercavo_test_code target)
  if(MERCAVO_SANITIZE AND CMAKE_BUILD_TYPE STREQUAL "Debug")
    target_compile_options(${target} PRIVATE -O0)
  endif()
  if(MERCAVO_SANITIZE)
    target_compile_options(${target} PRIVATE -fno-sanitize=undefined)
  endif()
endfunction()

# Compiles a target in batches when MERCAVO_BATCH is on: its sources go into
# the compiler MERCAVO_BATCH_SIZE (or SIZE) at a time, each batch one
# translation unit.
# Every source of a batch reads the same headers and, at -O1 with the
# sanitizers, instantiates and optimises the same inline and template code
# (strings, vectors, the records' accessors) again; a batch does that once,
# which halves a layer's compile time. Eight sources to a batch keep a
# compile error easy to place and leave enough batches to keep the cores of
# a small machine busy.
# PRECOMPILED names a header (the test programs' tests/TestPrecompiled.h)
# read in its precompiled form before each batch; PRECOMPILED_FROM names a
# target whose precompiled header this one reads. GCC takes it only when
# both compile with the same code generation options and the same
# predefined macros: -Winvalid-pch warns of one it cannot take.
# Sources of one batch share their file scope: a source keeps its helpers
# in an anonymous namespace under names that say what they do, and a macro
# it defines is undefined after use. A source that takes a namespace into
# its file scope (a dialog's control ids: "using namespace order_ids;")
# shares its batches only with sources that take the same, as the ids of
# two dialogs share names (the sources are read when CMake runs).
function(mercavo_batch target)
  cmake_parse_arguments(B "" "PRECOMPILED;PRECOMPILED_FROM;SIZE" "" ${ARGN})
  if(NOT MERCAVO_BATCH)
    return()
  endif()
  set(size ${MERCAVO_BATCH_SIZE})
  if(DEFINED B_SIZE)
    set(size ${B_SIZE})
  endif()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
  get_target_property(sources ${target} SOURCES)
  foreach(source IN LISTS sources)
    if(NOT source MATCHES "\\.cpp$")
      continue()
    endif()
    file(STRINGS ${source} scope REGEX "^using namespace [A-Za-z_:]+;")
    string(REGEX REPLACE "using namespace |;" "" scope "${scope}")
    string(REGEX REPLACE "[^A-Za-z]+" "_" scope "${scope}")
    string(REGEX REPLACE "_$" "" scope "${scope}")
    set(kind sources)
    if(scope)
      set(kind "using_${scope}")
    endif()
    if(NOT DEFINED count_${kind})
      set(count_${kind} 0)
    endif()
    set(batch 0)
    if(size GREATER 0)
      math(EXPR batch "${count_${kind}} / ${size}")
    endif()
    math(EXPR count_${kind} "${count_${kind}} + 1")
    set_source_files_properties(${source} PROPERTIES UNITY_GROUP "${kind}_${batch}")
  endforeach()
  # GCC takes a batch's sources for headers and warns of a class whose
  # member or base is in its source's anonymous namespace, as if the header
  # could be included in two files; a source is compiled once.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
  endif()
  if(B_PRECOMPILED)
    target_precompile_headers(${target} PRIVATE ${B_PRECOMPILED})
  elseif(B_PRECOMPILED_FROM)
    # At the end of the folder: the target that makes the header may come
    # later in it.
    cmake_language(EVAL CODE "cmake_language(DEFER CALL target_precompile_headers
                              [[${target}]] REUSE_FROM [[${B_PRECOMPILED_FROM}]])")
  else()
    return()
  endif()
  # ccache needs the preprocessor to name the precompiled header it used
  # (and the sloppiness that CMakeLists gives it) to cache these compiles.
  if(CCACHE_PROGRAM AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -fpch-preprocess)
  endif()
endfunction()
