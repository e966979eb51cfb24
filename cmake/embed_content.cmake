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
