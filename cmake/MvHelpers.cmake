# Sources of a library folder: every .cpp, .h, .ui and .qrc directly inside it.
function(mv_glob_sources out dir)
  file(GLOB found CONFIGURE_DEPENDS
    ${dir}/*.cpp ${dir}/*.h ${dir}/*.ui ${dir}/*.qrc)
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# One QtTest executable registered with CTest; runs offscreen with its own settings folder.
function(mv_add_qtest name)
  cmake_parse_arguments(T "" "TIMEOUT" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE Qt6::Test ${T_LIBS})
  add_test(NAME ${name} COMMAND ${name})
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 600)
  endif()
  set_tests_properties(${name} PROPERTIES
    TIMEOUT ${T_TIMEOUT}
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;MV_FIXTURE_DIR=${CMAKE_BINARY_DIR}/fixtures")
endfunction()

# A shared library over the sources of one folder, with its links. A folder without sources yet
# gives an empty interface target, so that the tree configures while its parts are being written.
function(mv_add_shared_library name dir)
  cmake_parse_arguments(L "" "" "EXTRA_SOURCES;PUBLIC_LIBS;PRIVATE_LIBS" ${ARGN})
  mv_glob_sources(all ${dir})
  set(cpp ${all})
  list(FILTER cpp INCLUDE REGEX "\\.cpp$")
  if(NOT cpp)
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${dir})
    return()
  endif()
  add_library(${name} SHARED ${all} ${L_EXTRA_SOURCES})
  target_include_directories(${name} PUBLIC ${dir})
  target_link_libraries(${name} PUBLIC ${L_PUBLIC_LIBS} PRIVATE ${L_PRIVATE_LIBS})
endfunction()
