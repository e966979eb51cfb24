// String tables: reading, checking against English, choosing the language, and the wording of texts.
#include "core/wording.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <nlohmann/json.hpp>

#include "platform/component.h"
#include "platform/input_text.h"
#include "platform/preference_store.h"
#include "platform/runtime.h"

namespace {
using Json = nlohmann::json;

// The key of a language's way of grouping the digits of a long number: "", ".", a space...
constexpr std::string_view kGroupingKey = "number.grouping";

// A text cut into literals and placeholders; false with the reason when a brace is unmatched or a
// placeholder has no name.
bool pieces(const std::string& text, std::vector<std::pair<std::string, bool>>& out, std::string& why) {
  // "Mission done: {goal}" becomes ("Mission done: ", false) and ("goal", true). Empty literals
  // are not emitted, so two placeholders side by side stay neighbours in the list.
  std::string literal;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '}') {
      why = "a \"}\" with no \"{\" before it";
      return false;
    }
    if (text[i] != '{') {
      literal += text[i];
      continue;
    }
    size_t end = text.find('}', i);
    // Refuses a brace never closed, an empty "{}" and a second "{" before the "}". With no further
    // "{" the last find gives npos, which is not below `end`.
    if (end == std::string::npos || end == i + 1 || text.find('{', i + 1) < end) {
      why = "a \"{\" with no placeholder name and \"}\" after it";
      return false;
    }
    if (!literal.empty()) out.emplace_back(std::move(literal), false);
    // A moved-from string has no specified content, so it is cleared before it gathers the next
    // literal.
    literal.clear();
    out.emplace_back(text.substr(i + 1, end - i - 1), true);
    i = end;
  }
  if (!literal.empty()) out.emplace_back(std::move(literal), false);
  return true;
}

std::string lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}
}  // namespace

// A binary search, so `texts` must be sorted by key, as parseStringTable leaves it.
const std::string* StringTable::find(std::string_view key) const {
  auto at = std::lower_bound(texts.begin(), texts.end(), key, [](const auto& t, std::string_view k) { return t.first < k; });
  return at != texts.end() && at->first == key ? &at->second : nullptr;
}

bool parseStringTable(const std::string& file, const std::string& text, StringTable& out, std::string& error) {
  out.file = file;
  out.texts.clear();
  if (!nestingWithinBound(file, text, error)) return false;
  // With exceptions turned off, broken JSON comes back as a discarded value, tested next. After
  // any failure here `out` may hold only part of the table.
  Json root = Json::parse(text, nullptr, false);
  if (root.is_discarded()) {
    error = file + ": not valid JSON";
    return false;
  }
  if (!root.is_object()) {
    error = file + ": a string table is an object of texts by key";
    return false;
  }
  for (const auto& [key, value] : root.items()) {
    if (!value.is_string()) {
      error = file + ": key \"" + key + "\" must be a text";
      return false;
    }
    out.texts.emplace_back(key, value.get<std::string>());
  }
  std::sort(out.texts.begin(), out.texts.end());
  return true;
}

// The keys must be the same on both sides, and a translation may use only placeholders its English
// text has. It may leave one out: for "{n} coins", "coins" passes and "{m} coins" fails.
bool checkAgainst(const StringTable& english, const StringTable& table, std::string& error) {
  auto fail = [&](const std::string& key, const std::string& what) {
    error = table.file + ": key \"" + key + "\" " + what;
    return false;
  };
  for (const auto& [key, text] : english.texts) {
    if (!table.find(key)) return fail(key, "is missing");
  }
  for (const auto& [key, text] : table.texts) {
    const std::string* known = english.find(key);
    if (!known) return fail(key, "is not a key of " + english.file);
    std::vector<std::pair<std::string, bool>> mine, theirs;
    std::string why;
    if (!pieces(text, mine, why) || !pieces(*known, theirs, why)) return fail(key, "has " + why);
    for (const auto& [name, placeholder] : mine) {
      // Looked up together with the placeholder flag, so a literal that happens to spell the same
      // name does not count.
      bool found = std::find(theirs.begin(), theirs.end(), std::make_pair(name, true)) != theirs.end();
      if (placeholder && !found) return fail(key, "has the unknown placeholder {" + name + "}");
    }
  }
  return true;
}

bool loadStringTables(std::vector<StringTable>& out, std::string& error) {
  out.assign(kLanguages.size(), {});
  for (size_t i = 0; i < kLanguages.size(); ++i) {
    std::string file = std::string("content/strings/") + kLanguages[i].code + ".json";
    // Table 0 is the English one, so it has to be read before the others are checked. It is also
    // checked against itself, which finds unmatched braces in its own texts.
    if (!parseStringTable(file, builtInStringTable(i), out[i], error) || !checkAgainst(out[0], out[i], error)) return false;
  }
  return true;
}

std::string languageCodes() {
  std::string codes;
  for (const Language& l : kLanguages) codes += (codes.empty() ? "" : ", ") + std::string(l.code);
  return codes;
}

int languageOf(std::string_view code) {
  // Only the part before the region or encoding is compared, in lower case: "en_US.UTF-8" is
  // looked up as "en". An empty code matches nothing and gives -1.
  std::string wanted = lower(code.substr(0, code.find_first_of("-_.@")));
  for (size_t i = 0; i < kLanguages.size(); ++i) {
    std::string_view own = kLanguages[i].code;
    if (!wanted.empty() && lower(own.substr(0, own.find('-'))) == wanted) return static_cast<int>(i);
  }
  return -1;
}

size_t chooseLanguage(int stored, std::string_view told, std::string_view system) {
  // The stored number is the index plus one, so 2 means index 1, and 0 or a number past the list
  // falls through to the hints.
  if (stored >= 1 && stored <= static_cast<int>(kLanguages.size())) return static_cast<size_t>(stored - 1);
  for (std::string_view code : {told, system}) {
    if (int found = languageOf(code); found >= 0) return static_cast<size_t>(found);
  }
  return 0;
}

size_t Wording::literalSize(const std::vector<Piece>& pieces) {
  size_t n = 0;
  for (const Piece& p : pieces) n += p.literal.size();
  return n;
}

Wording::Wording(const StringTable& english, const StringTable& shown) : shownTable_(shown) {
  for (const auto& [key, text] : english.texts) {
    const std::string* theirs = shown.find(key);
    if (!theirs || key == kGroupingKey) continue;
    std::vector<std::pair<std::string, bool>> mine, other;
    std::string why;
    if (!pieces(text, mine, why) || !pieces(*theirs, other, why) || mine.empty()) continue;
    Entry e;
    std::vector<std::string> names;
    for (auto& [words, placeholder] : mine) {
      if (placeholder) names.push_back(words);
      e.english.push_back({placeholder ? std::string() : words, placeholder ? static_cast<int>(names.size()) - 1 : -1});
    }
    // A text that is all placeholder would take every text for its own.
    if (names.size() == mine.size()) continue;
    for (auto& [words, placeholder] : other) {
      // Placeholders are tied by name to their place in the English text, so a translation may
      // reorder them: "{a} of {b}" shown as "{b}: {a}" takes slots 1, then 0. A name the English
      // lacks gets a slot equal to e.slots, which fill passes over.
      int slot = placeholder ? static_cast<int>(std::find(names.begin(), names.end(), words) - names.begin()) : -1;
      e.shown.push_back({placeholder ? std::string() : words, slot});
    }
    e.slots = static_cast<int>(names.size());
    entries_.push_back(std::move(e));
  }
  // Whole texts first, then the texts with the most words of their own: the likelier to be meant.
  std::stable_sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) {
    // Entries that tie stay in key order, as the sort is stable and the English table is sorted by
    // key.
    if ((a.slots == 0) != (b.slots == 0)) return a.slots == 0;
    return literalSize(a.english) > literalSize(b.english);
  });
  if (const std::string* g = shown.find(kGroupingKey)) grouping_ = *g;
}

const std::string& Wording::text(std::string_view key) const {
  // Static, so the reference returned for a missing key stays valid.
  static const std::string none;
  const std::string* found = shownTable_.find(key);
  return found ? *found : none;
}

void Wording::word(std::string_view text, std::string& out) const {
  // `out` is emptied first, so `text` must not be a view into it.
  out.clear();
  append(text, out);
}

bool Wording::knows(std::string_view text) const {
  std::string unused;
  for (const Entry& e : entries_) {
    if (fill(e, text, unused)) return true;
  }
  return false;
}

// The first entry that matches wins, which is why the constructor's sort matters. A text that no
// entry matches is added unchanged.
void Wording::append(std::string_view text, std::string& out) const {
  for (const Entry& e : entries_) {
    if (fill(e, text, out)) return;
  }
  out += text;
}

// Whether `text` is the entry's English text, its placeholders standing for the shortest words that
// let the rest match; if so the entry's text in the shown language is added to `out`, each
// placeholder's words worded in turn (a mission's goal inside "Mission done: ...").
bool Wording::fill(const Entry& e, std::string_view text, std::string& out) const {
  constexpr int kMostSlots = 8;
  std::string_view words[kMostSlots];
  // The words are kept in a fixed array, so an entry with more than eight placeholders never
  // matches.
  if (e.slots > kMostSlots) return false;
  size_t at = 0;
  for (size_t i = 0; i < e.english.size(); ++i) {
    const Piece& p = e.english[i];
    if (p.slot < 0) {
      // `at` never passes the end of `text`, as it moves only over characters already matched;
      // compare would throw beyond the end.
      if (text.compare(at, p.literal.size(), p.literal) != 0) return false;
      at += p.literal.size();
      continue;
    }
    // The search starts one character on, so a placeholder takes at least one; the last piece
    // takes all that remains. For "{n} coins" and "12 coins", slot 0 gets "12" and the literal
    // then matches to the end. There is no second try with longer words: "{n} x" does not match "1
    // x x".
    size_t end = i + 1 < e.english.size() ? text.find(e.english[i + 1].literal, at + 1) : text.size();
    if (end == std::string_view::npos || end <= at) return false;
    words[p.slot] = text.substr(at, end - at);
    at = end;
  }
  if (at != text.size()) return false;
  // Nothing is added to `out` until the whole text has matched, so a failed try leaves no trace
  // and append can go on to the next entry.
  for (const Piece& p : e.shown) {
    if (p.slot < 0) {
      out += p.literal;
    } else if (p.slot < e.slots) {
      // This can come back to fill through append. It ends because every entry has a non-empty
      // literal, so the words are always shorter than the text they came from.
      number(words[p.slot], out);
    }
  }
  return true;
}

// A whole number of five digits or more gets the language's grouping; other words stay as they are.
void Wording::number(std::string_view words, std::string& out) const {
  bool digits = words.size() >= 5 && std::all_of(words.begin(), words.end(), [](char c) { return c >= '0' && c <= '9'; });
  if (!digits) {
    append(words, out);
    return;
  }
  for (size_t i = 0; i < words.size(); ++i) {
    // The separator goes where a multiple of three digits remains: with ".", 12345 becomes 12.345
    // and 1234567 becomes 1.234.567.
    if (i > 0 && (words.size() - i) % 3 == 0) out += grouping_;
    out += words[i];
  }
}

namespace {
struct Shown {
  const std::vector<StringTable>* tables = nullptr;
  size_t language = 0;
};
// Holds only a pointer to the tables, so whoever passes them to showLanguage must keep them alive
// while the language can be read or changed.
Shown gShown;
}  // namespace

void showLanguage(Runtime& rt, const std::vector<StringTable>& tables, size_t language) {
  gShown = {&tables, language};
  auto wording = std::make_shared<Wording>(tables[0], tables[language]);
  // The lambda shares ownership of the wording, so it lives on after this function returns, for as
  // long as a copy of the lambda does.
  rt.setWording([wording](std::string_view text, std::string& out) { wording->word(text, out); });
}

void showChosenLanguage(Runtime& rt, const std::vector<StringTable>& tables, const LanguageHints& hints) {
  showLanguage(rt, tables, chooseLanguage(rt.store().getInt(kLanguageKey), hints.told, hints.system));
  // Reads gShown when called, so it reports later language changes too.
  rt.addStatics("Language", [](FieldWriter& out) { out.field("shown", kLanguages[gShown.language].code); });
}

size_t shownLanguage() { return gShown.language; }

std::string languageName(size_t language) {
  // Before any tables are shown, or when the table has no name of its own, the language's code
  // stands in.
  const std::string* name = gShown.tables ? (*gShown.tables)[language].find("language.name") : nullptr;
  return name ? *name : kLanguages[language].code;
}

void chooseNextLanguage(Runtime& rt) {
  if (!gShown.tables) return;
  // After the last language comes index 0, stored as 1 to fit the numbering chooseLanguage reads.
  // With no tables shown yet, nothing is stored.
  size_t next = (gShown.language + 1) % kLanguages.size();
  rt.store().setInt(kLanguageKey, static_cast<int>(next) + 1);
  showLanguage(rt, *gShown.tables, next);
}
