# One part of the app (the shell, the card sets, an activity) is one folder whose
# CMakeLists.txt calls ln_part once. Its sources come in three kinds:
#   CONTENT    data only: member tables, rooms, sounds and pictures with their recipes
#   BEHAVIOUR  the behaviours and the object types made from the tables
#   DRAWINGS   the cooker's drawings of its pictures (cairo), built only with LN_COOK
# The app links every part's content and behaviour, the cooker every part's content and
# drawings and no behaviour. Every part builds on the kit: its content on the kit's content,
# its behaviour on the kit's behaviour. app/activity_table.h lists the parts.
function(ln_part name)
  cmake_parse_arguments(PART "" "" "CONTENT;BEHAVIOUR;DRAWINGS" ${ARGN})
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

# Called once every part is added: the lists of the whole app link every part.
function(ln_link_parts)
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
