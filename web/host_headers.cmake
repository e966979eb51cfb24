# The header-only libraries from Debian's /usr/include, without the rest of the host's headers, as
# the targets the desktop build finds with find_package.
set(HOST_HEADERS ${CMAKE_BINARY_DIR}/host-include)
file(MAKE_DIRECTORY ${HOST_HEADERS})
foreach(dir nlohmann glm)
  file(CREATE_LINK /usr/include/${dir} ${HOST_HEADERS}/${dir} SYMBOLIC)
endforeach()
foreach(target glm::glm nlohmann_json::nlohmann_json)
  add_library(${target} INTERFACE IMPORTED)
  target_include_directories(${target} SYSTEM INTERFACE ${HOST_HEADERS})
endforeach()
# stb's functions are compiled once, into the page (web/stb_implementation.cpp).
add_library(PkgConfig::STB INTERFACE IMPORTED)
target_include_directories(PkgConfig::STB SYSTEM INTERFACE /usr/include/stb)
