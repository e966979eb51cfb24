// Links file parsing and the address check.
#include "screens/menu/link_content.h"

#include <cstring>
#include <nlohmann/json.hpp>
#include <string_view>

#include "platform/input_text.h"

namespace {
using Json = nlohmann::json;

constexpr size_t kMaxAddress = 2048;

// An http or https address with a host, in the printable ASCII a browser sends (anything else
// percent-encoded), so that what the button opens is what the file says.
bool webAddress(const std::string& address) {
  // The view moves past the scheme so that it begins at the host; the length and character checks
  // still use the whole address.
  std::string_view rest = address;
  if (rest.starts_with("https://")) {
    rest.remove_prefix(8);
  } else if (rest.starts_with("http://")) {
    rest.remove_prefix(7);
  } else {
    return false;
  }
  if (rest.empty() || rest.front() == '/' || address.size() > kMaxAddress) return false;
  for (unsigned char c : address) {
    // As unsigned char, the bytes of UTF-8 letters compare as 0x80 and above rather than as
    // negatives, so they are refused. strchr would match a zero byte too, but the first test has
    // already refused it.
    if (c <= ' ' || c >= 0x7f || std::strchr("\"<>\\^`{|}", c)) return false;
  }
  return true;
}
}  // namespace

// Checks go from the outside in: nesting, syntax, shape, field names, then the value. A failure
// before the field is looked up leaves `website` as it was; a later one leaves it empty.
bool parseLinks(const std::string& file, const std::string& text, std::string& website, std::string& error) {
  if (!nestingWithinBound(file, text, error)) return false;
  // With exceptions turned off, a syntax error comes back as a discarded value, tested next,
  // instead of a throw.
  Json root = Json::parse(text, nullptr, false);
  if (root.is_discarded()) {
    error = file + ": not valid JSON";
    return false;
  }
  if (!root.is_object()) {
    error = file + ": the links are an object with the field \"website\"";
    return false;
  }
  // Without this loop a misspelled field name would pass for a file with no link.
  for (const auto& [key, value] : root.items()) {
    if (key != "website") {
      error = file + ": unknown field " + inQuotes(key) + " (the one field is \"website\")";
      return false;
    }
  }
  website.clear();
  auto field = root.find("website");
  if (field == root.end() || field->is_null()) return true;
  if (!field->is_string()) {
    error = file + ": field \"website\" must be null or an address, not " + std::string(field->type_name());
    return false;
  }
  website = field->get<std::string>();
  if (!webAddress(website)) {
    error = file + ": field \"website\" must be an http or https address in printable ASCII of at most " +
            std::to_string(kMaxAddress) + " characters, not " + inQuotes(website);
    // Cleared only after the message has quoted it, so the caller does not receive a refused
    // address.
    website.clear();
    return false;
  }
  return true;
}
