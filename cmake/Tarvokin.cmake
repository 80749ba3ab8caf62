# Build helpers shared by every folder.

# tarvokin_layer(<target> <folder> [EXCLUDE files...])
# A static library of every .cpp below <folder>. Files under a "fuzz" or "testdata" folder are left out.
function(tarvokin_layer target folder)
  cmake_parse_arguments(ARG "" "" "EXCLUDE" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${folder}/*.cpp" "${CMAKE_SOURCE_DIR}/${folder}/*.c")
  foreach(ex IN LISTS ARG_EXCLUDE)
    list(REMOVE_ITEM srcs "${CMAKE_SOURCE_DIR}/${ex}")
  endforeach()
  list(FILTER srcs EXCLUDE REGEX "/(fuzz|testdata)/")
  if(NOT srcs)
    set(empty "${CMAKE_BINARY_DIR}/empty/${target}.cpp")
    file(WRITE "${empty}" "// ${folder} has no sources yet.\n")
    set(srcs "${empty}")
  endif()
  add_library(${target} STATIC ${srcs})
  target_include_directories(${target} PUBLIC "${CMAKE_SOURCE_DIR}")
endfunction()

# tarvokin_test(<name> SOURCES files... [LIBS targets...] [GL] [LABELS labels...])
# A GoogleTest executable registered with CTest. GL marks tests that need a display (they run
# under Xvfb; the test command provides one).
function(tarvokin_test name)
  cmake_parse_arguments(ARG "GL" "" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  if(NOT ARG_LIBS)
    set(ARG_LIBS tarvokin_engine)
  endif()
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main)
  target_include_directories(${name} PRIVATE "${CMAKE_SOURCE_DIR}" "${CMAKE_SOURCE_DIR}/tests")
  set(labels ${ARG_LABELS})
  if(ARG_GL)
    list(APPEND labels gl)
  endif()
  gtest_discover_tests(${name}
    WORKING_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}"
    PROPERTIES LABELS "${labels}"
    DISCOVERY_TIMEOUT 60)
endfunction()

# tarvokin_bench(<name> SOURCES files... [LIBS targets...])
function(tarvokin_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  if(NOT ARG_LIBS)
    set(ARG_LIBS tarvokin_engine)
  endif()
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} benchmark::benchmark benchmark::benchmark_main)
  target_include_directories(${name} PRIVATE "${CMAKE_SOURCE_DIR}")
endfunction()

# Adds every folder below <dir> that holds a CMakeLists.txt, so each area keeps its own list.
function(tarvokin_add_subfolders dir)
  file(GLOB_RECURSE lists CONFIGURE_DEPENDS "${dir}/*/CMakeLists.txt")
  list(SORT lists)
  foreach(l IN LISTS lists)
    get_filename_component(d "${l}" DIRECTORY)
    add_subdirectory("${d}")
  endforeach()
endfunction()
