# Writes OUT, a header holding one hash of the cooker's picture sources and one of its sound
# sources (PICTURES and SOUNDS, lists of files), so that the stamps change with the code
# that draws or speaks and every picture or sound is cooked again after such a change.
# The header is rewritten only when a hash changes.
function(hash_of files result)
  set(all "")
  foreach(file IN LISTS files)
    file(READ ${file} text)
    get_filename_component(name ${file} NAME)
    string(APPEND all "${name}\n${text}\n")
  endforeach()
  string(SHA256 hash "${all}")
  set(${result} ${hash} PARENT_SCOPE)
endfunction()

hash_of("${PICTURES}" pictures)
hash_of("${SOUNDS}" sounds)
set(header "#pragma once\n\n// Written by tools/cook/source_hash.cmake.\nnamespace cook {\n")
string(APPEND header "inline constexpr const char* picture_sources = \"${pictures}\";\n")
string(APPEND header "inline constexpr const char* sound_sources = \"${sounds}\";\n}  // namespace cook\n")
set(old "")
if(EXISTS ${OUT})
  file(READ ${OUT} old)
endif()
if(NOT old STREQUAL header)
  file(WRITE ${OUT} "${header}")
endif()
