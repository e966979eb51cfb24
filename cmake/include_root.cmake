# Each library sees only its own folders and those of the libraries it links: its include root is a
# folder of its own under the build tree, holding links to its source folders by the paths its
# includes name them (platform, core, frontend/gl, ...). An include of a folder a library does not
# link fails to compile.
function(lanedash_include_root target)
  set(root ${CMAKE_BINARY_DIR}/include/${target})
  foreach(dir ${ARGN})
    get_filename_component(parent ${root}/${dir} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${dir} ${root}/${dir} SYMBOLIC)
  endforeach()
  target_include_directories(${target} PUBLIC ${root})
endfunction()
