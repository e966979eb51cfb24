// Characters file parsing and validation.
#include "screens/characters/character_content.h"

#include <climits>
#include <nlohmann/json.hpp>

#include "core/profile_keys.h"
#include "platform/input_text.h"

namespace {
using Json = nlohmann::json;

// Fails on a missing field, a length other than three or a component outside 0 to 1. On failure
// out may be partly written: [1, 0.5, 2] sets two components before the third is refused. Alpha is
// not read from the file.
bool parseColour(const Json& j, const char* field, Vec4& out) {
  auto c = j.find(field);
  if (c == j.end() || !c->is_array() || c->size() != 3) return false;
  for (int i = 0; i < 3; ++i) {
    const Json& v = (*c)[static_cast<size_t>(i)];
    if (!v.is_number() || v.get<double>() < 0 || v.get<double>() > 1) return false;
    out[i] = v.get<float>();
  }
  out[3] = 1;
  return true;
}

bool isFixedKey(const std::string& name) {
  for (std::string_view key : ProfileKeys::kFixed) {
    if (key == name) return true;
  }
  return false;
}

bool hasReservedPrefix(const std::string& name) {
  for (std::string_view prefix : ProfileKeys::kReservedPrefixes) {
    if (name.starts_with(prefix)) return true;
  }
  return false;
}

bool parseCharacter(const std::string& where, const Json& j, const std::vector<CharacterDefinition>& before,
                    CharacterDefinition& out, std::string& error) {
  auto fail = [&](const std::string& what) {
    error = where + ": " + what;
    return false;
  };
  if (!j.is_object()) return fail("a character is an object with \"name\", \"price\", \"body\" and \"accent\"");
  auto name = j.find("name");
  if (name == j.end() || !name->is_string() || name->get<std::string>().empty()) {
    return fail("field \"name\" must be a non-empty string");
  }
  out.name = name->get<std::string>();
  std::string at = inQuotes(out.name);
  if (isFixedKey(out.name)) return fail("field \"name\" " + at + " is a fixed profile key; choose another name");
  if (hasReservedPrefix(out.name)) return fail("field \"name\" " + at + " begins as the game's own profile keys do; choose another name");
  // Holds only the entries accepted so far, so of two equal names the later one is reported.
  for (const CharacterDefinition& other : before) {
    if (other.name == out.name) return fail("field \"name\" " + at + " is already the name of another character");
  }
  auto price = j.find("price");
  // The order matters: the value is read as a number only once it is known to be an integer. 12.0
  // is refused, since the JSON library keeps it as a floating-point number. The upper bound lets
  // the price fit the int it is cast to below.
  if (price == j.end() || !price->is_number_integer() || price->get<long long>() < 0 ||
      price->get<long long>() > INT_MAX) {
    return fail("field \"price\" of " + at + " must be a whole number of gold from 0 to 2147483647");
  }
  out.price = static_cast<int>(price->get<long long>());
  if (!parseColour(j, "body", out.body)) return fail("field \"body\" of " + at + " must be three numbers from 0 to 1");
  if (!parseColour(j, "accent", out.accent)) return fail("field \"accent\" of " + at + " must be three numbers from 0 to 1");
  return true;
}
}  // namespace

// Checks the nesting depth before parsing, then the outer shape, then each entry in file order,
// stopping at the first error. The caller's list is cleared only once the shape is right, and a
// later failure leaves the entries read before it: an error in characters[2] leaves two. Use the
// list only when this returns true.
bool parseCharacters(const std::string& file, const std::string& text, std::vector<CharacterDefinition>& out,
                     std::string& error) {
  if (!nestingWithinBound(file, text, error)) return false;
  // The last argument turns exceptions off, so bad text comes back as a discarded value, tested
  // next.
  Json root = Json::parse(text, nullptr, false);
  if (root.is_discarded()) {
    error = file + ": not valid JSON";
    return false;
  }
  auto list = root.is_object() ? root.find("characters") : root.end();
  if (!root.is_object() || list == root.end() || !list->is_array() || list->empty()) {
    error = file + ": field \"characters\" must be a non-empty array of characters";
    return false;
  }
  out.clear();
  for (size_t i = 0; i < list->size(); ++i) {
    CharacterDefinition c;
    if (!parseCharacter(file + ": characters[" + std::to_string(i) + "]", (*list)[i], out, c, error)) return false;
    out.push_back(std::move(c));
  }
  // Index 0 exists here: an empty array was refused above, and each entry that parsed was
  // appended.
  if (out[0].price != 0) {
    error = file + ": characters[0] " + inQuotes(out[0].name) + ": the first character must be free (price 0), a fresh profile runs with it";
    return false;
  }
  return true;
}
