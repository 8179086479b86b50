# One part of the app (the shell, the card sets, an activity) is one folder whose
# CMakeLists.txt calls ln_part once. Its sources come in three kinds:
#   CONTENT    data only: member tables, rooms, sounds and pictures with their recipes
#   BEHAVIOUR  the behaviours and the object types made from the tables
#   DRAWINGS   the cooker's drawings of its pictures (cairo), built only with LN_COOK
# The app links every part's content and behaviour, the cooker every part's content and
# drawings and no behaviour. Every part builds on the kit: its content on the kit's content,
# its behaviour on the kit's behaviour, and on no other part: what parts share lives in the
# kit. The table of the app's parts names each part's folder once; ln_link_parts checks it.
function(ln_part name)
  cmake_parse_arguments(PART "" "" "CONTENT;BEHAVIOUR;DRAWINGS" ${ARGN})
  file(RELATIVE_PATH folder ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  get_property(folders GLOBAL PROPERTY LN_PART_FOLDERS)
  if(folder IN_LIST folders)
    message(FATAL_ERROR "${folder}/ calls ln_part more than once")
  endif()
  set_property(GLOBAL APPEND PROPERTY LN_PART_FOLDERS ${folder})
  add_library(ln_${name}_content STATIC ${PART_CONTENT})
  add_library(ln_${name} STATIC ${PART_BEHAVIOUR})
  target_link_libraries(ln_${name} PUBLIC ln_${name}_content)
  target_link_libraries(ln_${name}_content PUBLIC ln_kit_content)
  target_link_libraries(ln_${name} PUBLIC ln_kit)
  set_property(GLOBAL APPEND PROPERTY LN_PARTS ${name})
  if(LN_COOK AND PART_DRAWINGS)
    add_library(ln_${name}_drawings STATIC ${PART_DRAWINGS})
    target_link_libraries(ln_${name}_drawings PUBLIC ln_cook_kit)
    list(TRANSFORM PART_DRAWINGS PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/)
    set_property(GLOBAL APPEND PROPERTY LN_DRAWING_SOURCES ${PART_DRAWINGS})
    set_property(GLOBAL APPEND PROPERTY LN_DRAWING_PARTS ${name})
  endif()
endfunction()

# Called once every part is added, with the table of the app's parts (a header that includes
# each part's FOLDER/parts.h once): checks that the table and the added parts name the same
# folders, then links every part into the lists of the whole app.
function(ln_link_parts table)
  ln_check_part_table(${table})
  get_property(parts GLOBAL PROPERTY LN_PARTS)
  foreach(part IN LISTS parts)
    target_link_libraries(ln_asset_lists PUBLIC ln_${part}_content)
    target_link_libraries(ln_app PUBLIC ln_${part})
  endforeach()
  if(TARGET ln_cook)
    get_property(drawing_parts GLOBAL PROPERTY LN_DRAWING_PARTS)
    foreach(part IN LISTS drawing_parts)
      target_link_libraries(ln_cook PUBLIC ln_${part}_drawings)
    endforeach()
    get_property(drawing_sources GLOBAL PROPERTY LN_DRAWING_SOURCES)
    ln_cook_hash_sources("${drawing_sources}")
  endif()
endfunction()

# Fails the configuration, naming the folder, when a part folder added here is missing from
# the table or the table includes the parts of a folder that is not added (or twice).
function(ln_check_part_table table)
  set_property(DIRECTORY ${CMAKE_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${table})
  file(STRINGS ${table} includes REGEX "^#include \"[^\"]+/parts\\.h\"")
  list(TRANSFORM includes REPLACE "^#include \"([^\"]+)/parts\\.h\".*" "\\1")
  get_property(folders GLOBAL PROPERTY LN_PART_FOLDERS)
  set(faults "")
  foreach(folder IN LISTS folders)
    if(NOT folder IN_LIST includes)
      list(APPEND faults "${folder}/ is a part, but ${table} does not include ${folder}/parts.h")
    endif()
  endforeach()
  set(seen "")
  foreach(folder IN LISTS includes)
    if(folder IN_LIST seen)
      list(APPEND faults "${table} includes ${folder}/parts.h more than once")
    elseif(NOT folder IN_LIST folders)
      list(APPEND faults "${table} includes ${folder}/parts.h, but ${folder}/ adds no part")
    endif()
    list(APPEND seen ${folder})
  endforeach()
  if(faults)
    list(JOIN faults "\n  " text)
    message(FATAL_ERROR "The parts and their table differ:\n  ${text}")
  endif()
endfunction()
