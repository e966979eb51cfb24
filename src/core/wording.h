// The string tables: every text a player reads, in each language the game speaks, and the turning
// of the game's own (English) words into the chosen language's as a label takes them.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

// The languages, in the order of the Settings row; a stored choice is its place here plus one.
struct Language {
  const char* code;  // also the table's file name: content/strings/<code>.json
};
inline constexpr std::array<Language, 8> kLanguages{
    {{"en"}, {"tr"}, {"es"}, {"pt-BR"}, {"de"}, {"fr"}, {"it"}, {"id"}}};
inline constexpr std::string_view kLanguageKey = "Settings/Language";

// The built-in tables' texts, embedded at build time, in the order of kLanguages.
const char* builtInStringTable(size_t language);

// One table: its texts by key. A text may hold placeholders by name, such as {price}.
struct StringTable {
  std::string file;
  std::vector<std::pair<std::string, std::string>> texts;  // sorted by key
  const std::string* find(std::string_view key) const;
};

// Reads every built-in table and checks each against English: the same keys, no placeholder the
// English text lacks, well-formed braces. False with a message naming the file and the key.
bool loadStringTables(std::vector<StringTable>& out, std::string& error);
bool parseStringTable(const std::string& file, const std::string& text, StringTable& out, std::string& error);
bool checkAgainst(const StringTable& english, const StringTable& table, std::string& error);

// The language shown: the player's choice (a stored place in kLanguages plus one), else the one the
// page's host or the command line tells, else the browser's or the system's, else English. A code
// names a language by its first part ("de-AT" is German, "pt" Brazilian Portuguese), in any case.
size_t chooseLanguage(int stored, std::string_view told, std::string_view system);
// The codes of kLanguages, as "en, tr, ...".
std::string languageCodes();
// The place in kLanguages of a code such as "tr", "tr-TR" or "tr_TR.UTF-8"; -1 for none.
int languageOf(std::string_view code);

// Turns the game's words into a language's: a text that is an English table's text (its
// placeholders standing for any words) is shown as the same key's text there, the placeholders'
// words carried over (numbers grouped the language's way); any other text is shown as it is.
class Wording {
 public:
  Wording(const StringTable& english, const StringTable& shown);
  void word(std::string_view text, std::string& out) const;
  // Whether the text is one of the table's, so that it has words in every language.
  bool knows(std::string_view text) const;
  // The chosen language's text for a key, with no placeholder filled.
  const std::string& text(std::string_view key) const;

 private:
  struct Piece {
    std::string literal;
    int slot = -1;  // a placeholder: its place among the English text's placeholders
  };
  struct Entry {
    std::vector<Piece> english, shown;
    int slots = 0;
  };
  static size_t literalSize(const std::vector<Piece>& pieces);
  void append(std::string_view text, std::string& out) const;
  bool fill(const Entry& e, std::string_view text, std::string& out) const;
  void number(std::string_view words, std::string& out) const;

  const StringTable& shownTable_;
  std::vector<Entry> entries_;  // texts with no placeholder first
  std::string grouping_;
};

class Runtime;

// What the page's host or the command line tells (`--lang`, `?lang=`), and the browser's or the
// system's language; either may be empty.
struct LanguageHints {
  std::string told, system;
};

// Shows the runtime's texts in `language` of `tables` from now on, the labels already made
// included; the tables outlive the runtime. The snapshot's "Language" says which one is shown.
void showLanguage(Runtime& rt, const std::vector<StringTable>& tables, size_t language);
// The language chosen by the order above, for the runtime's profile.
void showChosenLanguage(Runtime& rt, const std::vector<StringTable>& tables, const LanguageHints& hints);
// The language shown, a place in kLanguages, and a language's name in its own words.
size_t shownLanguage();
std::string languageName(size_t language);
// The player's choice of the next language on the Settings row: stored, and shown at once.
void chooseNextLanguage(Runtime& rt);
