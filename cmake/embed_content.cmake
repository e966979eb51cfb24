# Content files are built into the binary: each becomes a function returning its text, listed in
# LANEDASH_EMBEDDED. The desktop and the browser builds both include this.
function(embed_content name function)
  set(source ${PROJECT_SOURCE_DIR}/content/${name})
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
  file(READ ${source} LANEDASH_CONTENT_TEXT)
  file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/generated/${function}.cpp
       CONTENT "const char* ${function}() {\n  return R\"lanedash(@LANEDASH_CONTENT_TEXT@)lanedash\";\n}\n" @ONLY)
  set(LANEDASH_EMBEDDED ${LANEDASH_EMBEDDED} ${CMAKE_BINARY_DIR}/generated/${function}.cpp PARENT_SCOPE)
endfunction()
embed_content(blocks.json builtInBlocksJson)
embed_content(characters.json builtInCharactersJson)
embed_content(missions.json builtInMissionsJson)
embed_content(links.json builtInLinksJson)

# The string tables, one a language, in the order the game lists its languages (core/wording.h):
# builtInStringTable(i) returns the i-th file's text.
function(embed_string_tables)
  set(body "#include <cstddef>\nconst char* builtInStringTable(std::size_t language) {\n  switch (language) {\n")
  set(i 0)
  foreach(code ${ARGN})
    set(source ${PROJECT_SOURCE_DIR}/content/strings/${code}.json)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
    file(READ ${source} text)
    string(APPEND body "    case ${i}: return R\"lanedash(${text})lanedash\";\n")
    math(EXPR i "${i} + 1")
  endforeach()
  string(APPEND body "  }\n  return \"\";\n}\n")
  file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/generated/builtInStringTable.cpp CONTENT "${body}" @ONLY)
  set(LANEDASH_EMBEDDED ${LANEDASH_EMBEDDED} ${CMAKE_BINARY_DIR}/generated/builtInStringTable.cpp PARENT_SCOPE)
endfunction()
set(LANEDASH_LANGUAGES en tr es pt-BR de fr it id)
embed_string_tables(${LANEDASH_LANGUAGES})
