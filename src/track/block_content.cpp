// Block content parsing and validation.
#include "track/block_content.h"

#include <nlohmann/json.hpp>

#include "platform/input_text.h"

// Turns JSON text into block definitions, stopping at the first problem with a message that says
// where it lies. parseBlockContent checks nesting and syntax, then passes firstBlock to parseBlock
// and the two lists to parseList, which runs parseBlock on each entry. Cell names are matched
// exactly, case included. Results are written as parsing goes, so after a failure the output may
// be partly filled.
bool itemTypeFromName(std::string_view name, ItemType& out) {
  static constexpr std::pair<std::string_view, ItemType> kNames[] = {
      {"None", ItemType::None}, {"Train", ItemType::Train}, {"SlantTrain", ItemType::SlantTrain}, {"Barigade", ItemType::Barigade}};
  for (auto [n, t] : kNames) {
    if (n == name) {
      out = t;
      return true;
    }
  }
  return false;
}

namespace {
using Json = nlohmann::json;
// The order fixes the lane indices: 0 is left, 1 is center, 2 is right.
constexpr const char* kLaneFields[] = {"left", "center", "right"};

bool parseBlock(const std::string& where, const Json& j, BlockDefinition& out, std::string& error) {
  if (!j.is_object()) {
    error = where + ": a block is an object with \"name\", \"left\", \"center\" and \"right\"";
    return false;
  }
  auto name = j.find("name");
  if (name == j.end() || !name->is_string() || name->get<std::string>().empty()) {
    error = where + ": field \"name\" must be a non-empty string";
    return false;
  }
  out.name = name->get<std::string>();
  std::string at = where + " " + inQuotes(out.name);
  for (int lane = 0; lane < 3; ++lane) {
    auto cells = j.find(kLaneFields[lane]);
    if (cells == j.end() || !cells->is_array()) {
      error = at + ": field \"" + kLaneFields[lane] + "\" must be an array of cell names";
      return false;
    }
    // Drops cells left from an earlier use of the same definition, since the loop below only
    // appends.
    out.lanes[lane].clear();
    for (size_t i = 0; i < cells->size(); ++i) {
      const Json& c = (*cells)[i];
      ItemType t{};
      // The type is tested first because get throws on a JSON value that is not a string.
      if (!c.is_string() || !itemTypeFromName(c.get<std::string>(), t)) {
        error = at + ": field \"" + kLaneFields[lane] + "\" cell " + std::to_string(i) + " is " + printable(c.dump()) +
                ", not one of \"None\", \"Train\", \"SlantTrain\", \"Barigade\"";
        return false;
      }
      out.lanes[lane].push_back(t);
    }
  }
  // Equal lengths let blockIsPassable take the cell count from lane 0 and index all three lanes
  // with it. Three empty lanes pass.
  size_t n = out.lanes[0].size();
  if (out.lanes[1].size() != n || out.lanes[2].size() != n) {
    error = at + ": the lanes \"left\", \"center\" and \"right\" must have the same number of cells";
    return false;
  }
  if (n > static_cast<size_t>(kMaxBlockCells)) {
    error = at + ": " + std::to_string(n) + " cells do not fit on a platform (at most " + std::to_string(kMaxBlockCells) + ")";
    return false;
  }
  return true;
}

bool parseList(const std::string& file, const Json& root, const char* field, bool required,
               std::vector<BlockDefinition>& out, std::string& error) {
  auto list = root.find(field);
  // A missing optional list succeeds and leaves out as it was, while one present but empty clears
  // it.
  if (list == root.end() && !required) return true;
  if (list == root.end() || !list->is_array() || (required && list->empty())) {
    error = file + ": field \"" + field + "\" must be " + (required ? "a non-empty array" : "an array") + " of blocks";
    return false;
  }
  out.resize(list->size());
  for (size_t i = 0; i < list->size(); ++i) {
    // The index goes into the message prefix, so a fault in the third entry of "blocks" is
    // reported under blocks[2].
    if (!parseBlock(file + ": " + field + "[" + std::to_string(i) + "]", (*list)[i], out[i], error)) return false;
  }
  return true;
}
}  // namespace

bool parseBlockContent(const std::string& file, const std::string& text, BlockContent& out, std::string& error) {
  // Comes before the parse so that text nested too deeply is refused before a tree is built from
  // it.
  if (!nestingWithinBound(file, text, error)) return false;
  // With exceptions turned off, bad syntax yields a discarded value, which the next check turns
  // into an error message.
  Json root = Json::parse(text, nullptr, false);
  if (root.is_discarded()) {
    error = file + ": not valid JSON";
    return false;
  }
  if (!root.is_object() || !root.contains("firstBlock")) {
    error = file + ": field \"firstBlock\" is missing";
    return false;
  }
  // The chain stops at the first false, so error keeps the message of the earliest failure.
  return parseBlock(file + ": firstBlock", root["firstBlock"], out.firstBlock, error) &&
         parseList(file, root, "blocks", true, out.blocks, error) &&
         parseList(file, root, "testBlocks", false, out.testBlocks, error);
}
