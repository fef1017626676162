# The layers of the code, checked on the includes (cmake -DSOURCE_DIR=<checkout> -P Layering.cmake):
#   - the libraries outside ui/ need no window: none of them includes ui/;
#   - ui/shell is the composition root: nothing else in ui/ includes it;
#   - ui/ itself and ui/widgets are what every window stands on: they include no feature folder.
# Each include that breaks a rule is listed with its file, and the check fails.

set(libraries core checks students courses certificates reports backup assets tools)
set(features students courses certificates checks)

set(broken "")

# Adds to `broken` every include of `pattern` in the sources under `folder` (GLOB: `recurse` or not).
function(forbid folder recurse pattern why)
  if(recurse)
    file(GLOB_RECURSE sources ${SOURCE_DIR}/${folder}/*.h ${SOURCE_DIR}/${folder}/*.cpp)
  else()
    file(GLOB sources ${SOURCE_DIR}/${folder}/*.h ${SOURCE_DIR}/${folder}/*.cpp)
  endif()
  foreach(source ${sources})
    file(STRINGS ${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"${pattern}")
    foreach(include ${includes})
      file(RELATIVE_PATH name ${SOURCE_DIR} ${source})
      string(STRIP "${include}" include)
      list(APPEND broken "${name}: ${include} (${why})")
    endforeach()
  endforeach()
  set(broken "${broken}" PARENT_SCOPE)
endfunction()

foreach(library ${libraries})
  forbid(${library} TRUE "ui/" "a library outside ui/ needs no window")
endforeach()
forbid(ui FALSE "ui/shell/" "only the composition root may know the shell")
forbid(ui/widgets TRUE "ui/shell/" "only the composition root may know the shell")
foreach(feature ${features})
  forbid(ui/${feature} TRUE "ui/shell/" "only the composition root may know the shell")
  forbid(ui FALSE "ui/${feature}/" "what every window shares knows no feature")
  forbid(ui/widgets TRUE "ui/${feature}/" "what every window shares knows no feature")
endforeach()

if(broken)
  list(JOIN broken "\n  " listed)
  message(FATAL_ERROR "Includes across the layers:\n  ${listed}")
endif()
message(STATUS "The includes keep to the layers.")
