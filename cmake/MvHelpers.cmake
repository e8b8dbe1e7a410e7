# One include root: every header is included as "<namespace>/<file>.h". Each library publishes
# only its public headers under its namespace, in a folder of its own in the build tree, and sees
# its own private headers through a second folder that no other target gets. A target therefore
# finds exactly the headers of its own folder and of the targets it links: an include that runs
# up the layers does not build.
#
# mv_add_library(<name> <SHARED|STATIC|OBJECT> NAMESPACE <ns> DIR <dir>
#                SOURCES <cpp...> PUBLIC_HEADERS <h...> [PRIVATE_HEADERS <h...>] [FORMS <ui...>]
#                [RESOURCES <qrc...>] [EXPORT_DEFINE <macro>] [PUBLIC_LIBS ...] [PRIVATE_LIBS ...])
# File names are relative to DIR. EXPORT_DEFINE is defined while the library itself is compiled,
# so that its export macro exports rather than imports.
function(mv_add_library name type)
  cmake_parse_arguments(L "" "NAMESPACE;DIR;EXPORT_DEFINE"
    "SOURCES;PUBLIC_HEADERS;PRIVATE_HEADERS;FORMS;RESOURCES;PUBLIC_LIBS;PRIVATE_LIBS" ${ARGN})
  set(files)
  foreach(f ${L_SOURCES} ${L_PUBLIC_HEADERS} ${L_PRIVATE_HEADERS} ${L_FORMS} ${L_RESOURCES})
    if(IS_ABSOLUTE ${f})
      list(APPEND files ${f})
    else()
      list(APPEND files ${L_DIR}/${f})
    endif()
  endforeach()
  add_library(${name} ${type} ${files})

  set(public_root ${CMAKE_BINARY_DIR}/include/${name})
  set(private_root ${CMAKE_BINARY_DIR}/include-private/${name})
  file(REMOVE_RECURSE ${public_root} ${private_root})
  file(MAKE_DIRECTORY ${public_root}/${L_NAMESPACE} ${private_root}/${L_NAMESPACE})
  foreach(h ${L_PUBLIC_HEADERS})
    get_filename_component(base ${h} NAME)
    file(CREATE_LINK ${L_DIR}/${h} ${public_root}/${L_NAMESPACE}/${base} SYMBOLIC)
    file(CREATE_LINK ${L_DIR}/${h} ${private_root}/${L_NAMESPACE}/${base} SYMBOLIC)
  endforeach()
  foreach(h ${L_PRIVATE_HEADERS})
    get_filename_component(base ${h} NAME)
    file(CREATE_LINK ${L_DIR}/${h} ${private_root}/${L_NAMESPACE}/${base} SYMBOLIC)
  endforeach()
  target_include_directories(${name} PUBLIC ${public_root} PRIVATE ${private_root})

  if(L_FORMS)
    set_target_properties(${name} PROPERTIES AUTOUIC_SEARCH_PATHS ${L_DIR})
  endif()
  if(NOT type STREQUAL "STATIC")
    set_target_properties(${name} PROPERTIES
      CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
  endif()
  if(L_EXPORT_DEFINE)
    target_compile_definitions(${name} PRIVATE ${L_EXPORT_DEFINE})
  endif()
  target_link_libraries(${name} PUBLIC ${L_PUBLIC_LIBS} PRIVATE ${L_PRIVATE_LIBS})
endfunction()

# One QtTest executable registered with CTest; runs offscreen with its own settings folder, and
# away from the desktop's and the machine's buses: no notice reaches a person's desktop and no
# lock or power call the machine. Tests that need a bus start one of their own.
function(mv_add_qtest name)
  cmake_parse_arguments(T "" "TIMEOUT" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE Qt6::Test ${T_LIBS})
  add_test(NAME ${name} COMMAND ${name})
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 600)
  endif()
  set(environment "QT_QPA_PLATFORM=offscreen;MV_FIXTURE_DIR=${CMAKE_BINARY_DIR}/fixtures;DBUS_SESSION_BUS_ADDRESS=disabled:;DBUS_SYSTEM_BUS_ADDRESS=disabled:")
  if(MV_SANITIZE STREQUAL "thread")
    # The tests start the ffmpeg tool and other programs while threads run; ThreadSanitizer
    # cannot follow a child between fork and exec and would end the test there.
    list(APPEND environment
      "TSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/tsan.supp die_after_fork=0")
  elseif(MV_SANITIZE)
    list(APPEND environment "LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/lsan.supp")
  endif()
  set_tests_properties(${name} PROPERTIES
    TIMEOUT ${T_TIMEOUT}
    ENVIRONMENT "${environment}")
endfunction()
