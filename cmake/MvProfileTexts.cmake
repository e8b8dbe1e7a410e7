# Writes the names of the shipped profile groups and profiles as QT_TRANSLATE_NOOP entries in
# the context the profile model looks them up in ("MvProfileModel"), so that lupdate collects
# them into the translation files with the other texts. The names stay the keys that settings
# and task lists keep; only their display is translated.
#   cmake -DPROFILES_JSON=<defaultprofiles.json> -DOUTPUT=<file.cpp> -P MvProfileTexts.cmake
file(READ "${PROFILES_JSON}" json)

function(mv_profile_text_line out name)
  string(REPLACE "\\" "\\\\" escaped "${name}")
  string(REPLACE "\"" "\\\"" escaped "${escaped}")
  set(${out} "    QT_TRANSLATE_NOOP(\"MvProfileModel\", \"${escaped}\"),\n" PARENT_SCOPE)
endfunction()

set(lines "")
string(JSON group_count LENGTH "${json}" groups)
math(EXPR last_group "${group_count} - 1")
foreach(g RANGE ${last_group})
  string(JSON group_name GET "${json}" groups ${g} name)
  mv_profile_text_line(line "${group_name}")
  string(APPEND lines "${line}")
  string(JSON profile_count LENGTH "${json}" groups ${g} profiles)
  if(profile_count GREATER 0)
    math(EXPR last_profile "${profile_count} - 1")
    foreach(p RANGE ${last_profile})
      string(JSON profile_name GET "${json}" groups ${g} profiles ${p} name)
      mv_profile_text_line(line "${profile_name}")
      string(APPEND lines "${line}")
    endforeach()
  endif()
endforeach()

set(text "// Generated from defaultprofiles.json by MvProfileTexts.cmake; read by lupdate only.\n")
string(APPEND text "#include <QtGlobal>\n\nstatic const char* const kProfileTexts[] = {\n${lines}};\n")
file(WRITE "${OUTPUT}" "${text}")
