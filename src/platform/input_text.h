// Text from outside the game (scripts, block layouts, profile keys): read with a bound, checked for
// nesting before a JSON parser sees it, and shown in messages with its control bytes escaped.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>

// Far above any real script or layout file: an endless source (a device, a pipe) stops here.
inline constexpr size_t kMaxInputBytes = size_t{16} << 20;
// Far deeper than any content file nests (four levels).
inline constexpr int kMaxJsonDepth = 64;

// Reads the whole stream or file into `text`. False with `why` (the system's reason, or the bound
// that was passed) when it cannot.
bool readInputStream(std::FILE* in, std::string& text, std::string& why);
bool readInputFile(const std::string& path, std::string& text, std::string& why);

// False with "FILE:LINE: ..." when brackets in the JSON `text` nest deeper than kMaxJsonDepth (a
// parser, and a message showing the value, would go as deep).
bool nestingWithinBound(const std::string& file, std::string_view text, std::string& error);

// `text` for a message: control bytes escaped, and cut (with its length named) past `limit` bytes.
std::string printable(std::string_view text, size_t limit = 80);
// The same in double quotes.
std::string inQuotes(std::string_view text, size_t limit = 80);
