// The string tables: every language loads and covers English's keys, a bad table is refused naming
// its file and key, the language comes from the choice, the host, the system and English in that
// order, and a text the game sets is shown in the chosen language while the trace keeps its words.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "core/wording.h"
#include "frontend/gl/frame_builder.h"
#include "game_fixture.h"
#include "screens/settings/Settings.h"

namespace {
// Follows a text from JSON to the screen: parseStringTable and checkAgainst accept or refuse a
// table, chooseLanguage picks an index, Wording turns a game text into the shown one, and
// showLanguage applies that to live labels. Tests of the shipped texts share the tables kept by
// builtIn, while the refusal test builds a small English table with this helper. English sits at
// index 0, and a language has the same index in the tables as in kLanguages.
StringTable table(const std::string& file, const std::string& json) {
  StringTable t;
  std::string error;
  EXPECT_TRUE(parseStringTable(file, json, t, error)) << error;
  return t;
}

// Loads the tables on the first call and keeps them for the whole process. A load error is
// therefore reported in whichever test calls first; later callers get the same vector without a
// new check.
const std::vector<StringTable>& builtIn() {
  static const std::vector<StringTable> tables = [] {
    std::vector<StringTable> t;
    std::string error;
    EXPECT_TRUE(loadStringTables(t, error)) << error;
    return t;
  }();
  return tables;
}

// The empty TestBody makes the fixture a concrete class, so a plain TEST can hold one as a local
// variable.
struct Shown : GameFixture {
  void TestBody() override {}
};

// The index of a language by its code. Callers index the tables with it unchecked, so the code
// must be one that kLanguages holds.
size_t place(const char* code) { return static_cast<size_t>(languageOf(code)); }
}  // namespace

TEST(StringTables, EveryLanguageLoadsWithEveryKeyOfEnglish) {
  const std::vector<StringTable>& tables = builtIn();
  // Must stop the test on failure, since the loop uses the same index for kLanguages.
  ASSERT_EQ(tables.size(), kLanguages.size());
  for (size_t i = 0; i < tables.size(); ++i) {
    EXPECT_EQ(tables[i].file, std::string("content/strings/") + kLanguages[i].code + ".json");
    // Equal counts, together with each English key being found below, leave no room for an extra
    // key.
    EXPECT_EQ(tables[i].texts.size(), tables[0].texts.size()) << tables[i].file;
    for (const auto& [key, text] : tables[0].texts) {
      const std::string* own = tables[i].find(key);
      ASSERT_NE(own, nullptr) << tables[i].file << " " << key;
      // number.grouping alone may be empty; under any other key an empty text would leave the
      // player with nothing to read.
      EXPECT_TRUE(!own->empty() || key == "number.grouping") << tables[i].file << " " << key;
    }
  }
}

// Each English text stands for one key: a text shown must tell which key it is.
TEST(StringTables, NoTwoEnglishKeysShareATextAndNoOtherLanguageLeavesOneInEnglish) {
  const std::vector<StringTable>& tables = builtIn();
  std::map<std::string, std::string> seen;
  for (const auto& [key, text] : tables[0].texts) {
    // emplace keeps the earlier entry when the text was seen before, so at->second names the first
    // key that used it.
    auto [at, fresh] = seen.emplace(text, key);
    EXPECT_TRUE(fresh || text.empty()) << key << " and " << at->second << " are both \"" << text << "\"";
  }
  // Words a player reads the same in every language: names and short marks.
  const std::set<std::string> shared = {"language.name", "number.grouping", "upgrades.jetpack", "upgrades.magnet", "upgrades.max",
                                        "market.gold_tab", "settings.vibration", "action.pause", "missions.progress", "run.seconds", "settings.percent", "common.menu", "menu.shop",
                                        "menu.upgrades", "menu.missions", "run.orb", "game_over.score", "menu.daily", "name.ok"};
  for (size_t i = 1; i < tables.size(); ++i) {
    int same = 0;
    for (const auto& [key, text] : tables[0].texts) {
      // The lookup is dereferenced without a null check, so it relies on each table holding the
      // English keys, as the test above checks. A word that rightly reads the same in a new
      // language belongs in `shared`.
      if (!shared.count(key) && *tables[i].find(key) == text) {
        ++same;
        ADD_FAILURE() << tables[i].file << " leaves " << key << " in English: \"" << text << "\"";
      }
    }
    EXPECT_EQ(same, 0) << tables[i].file;
  }
}

TEST(StringTables, ABadTableIsRefusedNamingItsFileAndKey) {
  // One plain text and one with a placeholder are enough for the cases below to break the rules on
  // missing keys, unknown keys and placeholders.
  StringTable english = table("content/strings/en.json", R"({"menu.play": "Play", "market.buy": "Buy {price}"})");
  struct Case {
    std::string json;
    const char* error;
  };
  const Case cases[] = {
      {"{\"menu.play\": \"Oyna\",", "content/strings/tr.json: not valid JSON"},
      {std::string(100000, '[') + std::string(100000, ']'), "content/strings/tr.json:1: brackets nested deeper than 64 levels"},
      {"[\"Oyna\"]", "content/strings/tr.json: a string table is an object of texts by key"},
      {R"({"menu.play": 3, "market.buy": "{price} al"})", "content/strings/tr.json: key \"menu.play\" must be a text"},
      {R"({"menu.play": "Oyna"})", "content/strings/tr.json: key \"market.buy\" is missing"},
      {R"({"menu.play": "Oyna", "market.buy": "{price} al", "menu.pley": "Oyna"})",
       "content/strings/tr.json: key \"menu.pley\" is not a key of content/strings/en.json"},
      {R"({"menu.play": "Oyna", "market.buy": "{fiyat} al"})", "content/strings/tr.json: key \"market.buy\" has the unknown placeholder {fiyat}"},
      {R"({"menu.play": "Oyna", "market.buy": "{price al"})",
       "content/strings/tr.json: key \"market.buy\" has a \"{\" with no placeholder name and \"}\" after it"},
      {R"({"menu.play": "Oyna}", "market.buy": "{price} al"})", "content/strings/tr.json: key \"menu.play\" has a \"}\" with no \"{\" before it"},
  };
  for (const Case& c : cases) {
    StringTable t;
    std::string error;
    // checkAgainst runs only on a table that parsed, so `error` holds the message of the stage
    // that refused it.
    bool ok = parseStringTable("content/strings/tr.json", c.json, t, error) && checkAgainst(english, t, error);
    EXPECT_FALSE(ok) << c.error;
    EXPECT_EQ(error, c.error);
  }
}

TEST(StringTables, TheLanguageComesFromTheChoiceThenTheHostThenTheSystemThenEnglish) {
  struct Case {
    // The player's choice counts from 1, and 0 means none was made: 2 gives kLanguages[1],
    // Turkish, and 8 gives Indonesian. With eight languages, 9 and -1 are out of range and count
    // as no choice.
    int stored;
    const char* told;
    const char* system;
    const char* shown;
  };
  // Codes match loosely: "ID" matches in capitals, "de_DE.UTF-8" gives German, and "pt-PT" falls
  // to the one Portuguese there is, pt-BR. An unknown code passes the decision on, so "zz" from
  // the host yields to the system's "fr-CA".
  const Case cases[] = {
      {0, "", "", "en"},
      {0, "", "de_DE.UTF-8", "de"},
      {0, "", "pt-PT", "pt-BR"},
      {0, "", "xx-YY", "en"},
      {0, "tr", "de-DE", "tr"},
      {0, "ID", "de-DE", "id"},
      {0, "zz", "fr-CA", "fr"},
      {0, "es-MX", "", "es"},
      {2, "es", "de-DE", "tr"},
      {8, "", "", "id"},
      {9, "it", "", "it"},
      {-1, "", "it_IT", "it"},
  };
  for (const Case& c : cases) {
    EXPECT_STREQ(kLanguages[chooseLanguage(c.stored, c.told, c.system)].code, c.shown)
        << "stored " << c.stored << ", told \"" << c.told << "\", system \"" << c.system << "\"";
  }
}

TEST(Wording, EnglishShowsTheGameTextsAsTheyAreAndOtherLanguagesTheirOwn) {
  const std::vector<StringTable>& t = builtIn();
  struct Case {
    const char* code;
    const char* text;
    const char* shown;
  };
  // A game text is matched to an English pattern and its values are carried into the other
  // language: "Buy 1500" fits "Buy {price}" and becomes "Kaufen: 1500". A value can be a text with
  // its own translation, as "Jump once" is inside the mission line. Scores take the language's
  // digit mark, 12345 becoming 12.345 in German, while the price stays 1500. A text that fits no
  // pattern, such as "lanedash", comes back unchanged, and so does the disk error inside the
  // Spanish notice.
  const Case cases[] = {
      {"en", "High Score : 12345", "High Score : 12345"},
      {"en", "Mission done: Jump 25 times  +100 gold", "Mission done: Jump 25 times  +100 gold"},
      {"tr", "High Score : 12345", "En Yüksek Skor : 12.345"},
      {"de", "Play", "Spielen"},
      {"de", "Buy 1500", "Kaufen: 1500"},
      {"de", "Jump 25 times: 7/25", "Spring 25-mal: 7/25"},
      {"de", "Mission done: Jump once  +50 gold", "Aufgabe geschafft: Spring einmal  +50 Gold"},
      {"fr", "High Score : 250000", "Record : 250\u00a0000"},
      {"de", "Game over. Score 12345", "Vorbei! Punkte: 12.345"},
      {"fr", "Game over. Assisted run. Score 250000", "Partie terminée. Course assistée. Score : 250\u00a0000"},
      {"tr", "Paused", "Duraklatıldı"},
      {"id", "Replay: best daily run of 2027-01-02\nTap to leave", "Ulangan: lari harian terbaik 2027-01-02\nKetuk untuk keluar"},
      {"es", "Progress could not be saved: the disk is full", "No se pudo guardar el progreso: the disk is full"},
      {"it", "lanedash", "lanedash"},
      {"it", "1234", "1234"},
  };
  for (const Case& c : cases) {
    Wording w(t[0], t[place(c.code)]);
    std::string shown;
    w.word(c.text, shown);
    EXPECT_EQ(shown, c.shown) << c.code << ": " << c.text;
  }
}

// The player sees the chosen language; the trace and the snapshot keep the game's own words.
TEST(Wording, ALabelShowsTheLanguageAndTheTraceKeepsItsWords) {
  Shown s;
  showLanguage(s.rt, s.content.strings, place("de"));
  s.open("MenuScene");
  const Label* play = s.any("PlayButton")->get<Label>();
  // text() keeps the game's own words, which code and trace go by; only shown() follows the
  // language.
  EXPECT_EQ(play->text(), "Play");
  EXPECT_EQ(play->shown(), "Spielen");
  showLanguage(s.rt, s.content.strings, place("tr"));
  EXPECT_EQ(play->shown(), "Oyna") << "a label already made follows a new language";
  s.tap("SettingsButton");
  s.tap("MuteButton");
  EXPECT_EQ(s.any("MuteButton")->get<Label>()->shown(), "Açık");
  std::string trace = s.traceSinceLastRead();
  EXPECT_NE(trace.find(R"("name":"MuteButton","text":"On")"), std::string::npos) << trace;
  // Looks for the translated words themselves, so one leaking into any field of the trace fails
  // the test, not just in the label's text.
  for (const char* own : {"Oyna", "Spielen", "Açık"}) EXPECT_EQ(trace.find(own), std::string::npos) << own;
}

TEST(Wording, TheSettingsRowStepsThroughTheLanguagesAndStoresTheChoice) {
  Shown s;
  showLanguage(s.rt, s.content.strings, 0);
  s.open("MenuScene");
  s.tap("SettingsButton");
  // The language row is on the last page.
  while (!s.shown("LanguageButton") && s.shown("SettingsNextButton")) s.tap("SettingsNextButton");
  EXPECT_EQ(s.text("LanguageButton"), "English");
  s.tap("LanguageButton");
  // The stored number is the index plus one: a tap moves from English at index 0 to Turkish at
  // index 1, stored as 2.
  EXPECT_EQ(s.store.getInt("Settings/Language"), 2);
  EXPECT_EQ(s.text("LanguageButton"), "Türkçe");
  EXPECT_EQ(s.any("SettingsCloseButton")->get<Label>()->shown(), "Kapat");
  // Starts at 2 because one tap is already made; with eight languages, six more taps go from 2 to
  // 8.
  for (size_t i = 2; i < kLanguages.size(); ++i) s.tap("LanguageButton");
  EXPECT_EQ(s.store.getInt("Settings/Language"), 8);
  s.tap("LanguageButton");
  // The wrap goes to 1 and not 0, since 0 would mean no choice and let the host or system language
  // win at the next start.
  EXPECT_EQ(s.store.getInt("Settings/Language"), 1) << "after the last comes English";
  EXPECT_EQ(s.text("LanguageButton"), "English");
}

// The font draws every character of every language, so no text of the tables shows a "?".
TEST(StringTables, TheFontHasEveryCharacterOfEveryTable) {
  for (const StringTable& t : builtIn()) {
    for (const auto& [key, text] : t.texts) EXPECT_TRUE(FrameBuilder::canDraw(text)) << t.file << " " << key << ": " << text;
  }
  EXPECT_FALSE(FrameBuilder::canDraw("Belohnung erhalten \u2013 Werbung")) << "a dash beyond Latin Extended-A";
  // 0xC3 opens a two-byte UTF-8 sequence, and here the second byte never comes.
  EXPECT_FALSE(FrameBuilder::canDraw("\xC3")) << "a broken sequence";
  // A real question mark and a line break must count as drawable, or ordinary questions and
  // two-line texts would fail the loop above.
  EXPECT_TRUE(FrameBuilder::canDraw("ç ğ ı İ ş ö ü ñ ¿ ¡ ã õ ß ä é è ê à â î ô û œ?\n"));
}
