// The game's web link, as content: the address the menu's Website button opens. Without one the
// menu has no Website button.
#pragma once

#include <string>

// The built-in links file, embedded at build time.
const char* builtInLinksJson();

// False with a message naming the file and the field when the text is not a valid links file: an
// object whose one field, "website", is null (no link) or an http or https address. `website` is
// the address, or empty for none.
bool parseLinks(const std::string& file, const std::string& text, std::string& website, std::string& error);
