# Warnings are errors on our own code only (never on generated or outside code).
add_library(lyricanto_warnings INTERFACE)
# g++ 12 at -O3 reports -Wrestrict for plain `"text" + std::string(...)` inside libstdc++ (a known
# false positive of that release), so it is not an error here.
target_compile_options(lyricanto_warnings INTERFACE -Wall -Wextra -Werror
  $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)

# lyricanto_layer(NAME DIRS... [DEPS ...]): a static library of every .cpp under the given
# folders of src/, with src/ as the include root. Sources are globbed so that adding a file
# needs no CMake edit; a re-run of the build notices new files (CONFIGURE_DEPENDS).
function(lyricanto_layer name)
  cmake_parse_arguments(L "" "" "DIRS;EXCLUDE;DEPS;PRIVATE_DEPS" ${ARGN})
  set(sources)
  foreach(dir IN LISTS L_DIRS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${dir}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  foreach(ex IN LISTS L_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "/src/${ex}/")
  endforeach()
  if(NOT sources)
    set(sources ${PROJECT_SOURCE_DIR}/cmake/empty.cpp)
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${L_DEPS} PRIVATE lyricanto_warnings ${L_PRIVATE_DEPS})
endfunction()

# lyricanto_test(NAME DIR DEPS...): one GoogleTest binary of every .cpp under tests/DIR
# (sub-folders that have their own binary are listed in EXCLUDE).
function(lyricanto_test name)
  cmake_parse_arguments(T "" "DIR" "EXCLUDE;DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${T_DIR}/*.cpp)
  foreach(ex IN LISTS T_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "/tests/${ex}/")
  endforeach()
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PRIVATE ${T_DEPS} lyricanto_warnings GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE
    LYRICANTO_SOURCE_DIR="${PROJECT_SOURCE_DIR}" LYRICANTO_BINARY_DIR="${PROJECT_BINARY_DIR}")
  include(GoogleTest)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300)
endfunction()
