// Characters as content, the carousel, the shop, the runner spawn, the game-over panel and the chest.
#include <algorithm>
#include <functional>
#include <map>

#include "economy/OyunSonuHediye.h"
#include "economy/ShopManager.h"
#include "economy/counters.h"
#include "game_fixture.h"
#include "player/PlayerCollisionDetector.h"
#include "player/PlayerScript.h"
#include "screens/characters/GameOverKarakterKontrol.h"
#include "screens/characters/GenelAyarlar.h"
#include "screens/characters/KarakterSecim.h"
#include "screens/hud/GamePlayGUI.h"
#include "screens/menu/link_content.h"
#include "platform/renderer.h"
#include "screens/pause/Pause.h"

namespace {
// Fixture for the tests that look into a whole scene. The helpers find components by C++ type in
// the running scene, so a test asks for them again after each open() and does not carry a
// reference from one scene into the next.
struct Screens : GameFixture {
  template <class C>
  C& component() {
    // dynamic_cast also accepts a subclass of C, and the first match in the runtime's order wins.
    // A missing component throws, so callers can use the returned reference without a check and
    // the test fails with that message.
    for (Component* c : rt.components()) {
      if (auto* typed = dynamic_cast<C*>(c)) return *typed;
    }
    throw std::runtime_error("missing component");
  }
  // Joins the names of all active models. Comparing the result with one name therefore checks two
  // things at once: that model is shown and no other is. Two active models give both names run
  // together, none gives an empty string.
  std::string shownModel(const std::vector<GameObject*>& models) {
    std::string shown;
    for (GameObject* m : models) {
      if (m->activeSelf()) shown += m->name();
    }
    return shown;
  }
  // The character a spawn component placed, as the snapshot shows it.
  template <class C>
  int spawnedBy() {
    // A writer that keeps one int out of everything the component reports; the other overloads
    // drop their values. It starts at -1, which no expected character index equals, so a component
    // that never reports "spawned" as an int fails the comparison.
    struct Reader : FieldWriter {
      int spawned = -1;
      void field(const char* name, int value) override {
        // The comparison through string_view is by characters; two const char* compared directly
        // would only compare addresses.
        if (std::string_view(name) == "spawned") spawned = value;
      }
      void field(const char*, bool) override {}
      void field(const char*, float) override {}
      void field(const char*, std::string_view) override {}
    } reader;
    component<C>().snapshot(reader);
    return reader.spawned;
  }
  // Each phase gets a frame of its own, so the game sees the touch begin before it sees it move.
  // With lift false, finger 0 stays down and the caller has to send the Ended phase itself.
  void drag(Vec2 from, Vec2 to, bool lift = true) {
    rt.input().touch(0, TouchPhase::Began, from);
    frames(1);
    rt.input().touch(0, TouchPhase::Moved, to);
    frames(1);
    if (lift) {
      rt.input().touch(0, TouchPhase::Ended, to);
      frames(1);
    }
  }
};
}  // namespace

TEST(CharacterContent, BadFilesNameTheEntryAndField) {
  struct Case {
    std::string text;
    const char* error;
  };
  // The fields of a valid first character apart from its name. Its price is 0 because the first
  // entry of the list has to be free.
  const char* ok = R"("price": 0, "body": [1, 1, 1], "accent": [0, 0, 0])";
  // Valid content up to the end of the first character, with the array and the object still open.
  // A case appends a second entry and closes both, so the fault sits in characters[1] and the
  // message has to carry that index.
  const std::string a = std::string(R"({"characters": [{"name": "A", )") + ok + "}";
  // A character's name is also the profile key its lock is stored under, which is why names are
  // checked against the game's own keys: a character called "Coins" would share its entry with the
  // gold total. The same holds for two characters of one name, which would share one lock.
  const Case cases[] = {
      {"{", "c.json: not valid JSON"},
      {R"({"characters": []})", "c.json: field \"characters\" must be a non-empty array of characters"},
      {R"({"characters": [{"name": "Coins", "price": 0, "body": [1,1,1], "accent": [0,0,0]}]})",
       "c.json: characters[0]: field \"name\" \"Coins\" is a fixed profile key; choose another name"},
      {R"({"characters": [{"name": "Missions/Next", "price": 0, "body": [1,1,1], "accent": [0,0,0]}]})",
       "c.json: characters[0]: field \"name\" \"Missions/Next\" begins as the game's own profile keys do; choose another name"},
      {(a + R"(, {"name": "Settings/Mute", "price": 5, "body": [1,1,1], "accent": [0,0,0]}]})"),
       "c.json: characters[1]: field \"name\" \"Settings/Mute\" begins as the game's own profile keys do; choose another name"},
      {(a + R"(, {"name": "Online/Name/0", "price": 5, "body": [1,1,1], "accent": [0,0,0]}]})"),
       "c.json: characters[1]: field \"name\" \"Online/Name/0\" begins as the game's own profile keys do; choose another name"},
      {(a + R"(, {"name": "A", "price": 5, "body": [1,1,1], "accent": [0,0,0]}]})"),
       "c.json: characters[1]: field \"name\" \"A\" is already the name of another character"},
      {(a + R"(, {"name": "B", "price": -5, "body": [1,1,1], "accent": [0,0,0]}]})"),
       "c.json: characters[1]: field \"price\" of \"B\" must be a whole number of gold from 0 to 2147483647"},
      {(a + R"(, {"name": "B", "price": 5, "body": [1,2,1], "accent": [0,0,0]}]})"),
       "c.json: characters[1]: field \"body\" of \"B\" must be three numbers from 0 to 1"},
      {R"({"characters": [{"name": "A", "price": 10, "body": [1,1,1], "accent": [0,0,0]}]})",
       "c.json: characters[0] \"A\": the first character must be free (price 0), a fresh profile runs with it"},
  };
  // The list and the message are new for each text, so an error left by one case cannot satisfy
  // the next.
  for (const Case& c : cases) {
    std::vector<CharacterDefinition> out;
    std::string error;
    EXPECT_FALSE(parseCharacters("c.json", c.text, out, error)) << c.text;
    EXPECT_EQ(error, c.error);
  }
  // The built-in list has to pass the same parser. Three characters are the least the carousel's
  // lock test can work with, as it treats the one at index 2 as bought.
  std::vector<CharacterDefinition> shipped;
  std::string error;
  EXPECT_TRUE(parseCharacters("characters.json", builtInCharactersJson(), shipped, error)) << error;
  EXPECT_GE(shipped.size(), 3u);
}

TEST(LinkContent, TheWebsiteIsNullOrAWebAddress) {
  struct Case {
    std::string text;
    bool valid;
    // For a valid text, the address expected. For a refused one, the whole message, or nullptr
    // where checking how the message begins is enough.
    const char* website;  // or the error
  };
  // The part before the letters has 20 characters, so the address has 20 + 2030 = 2050, two over
  // the limit of 2048.
  const std::string tooLong = "https://example.org/" + std::string(2030, 'a');
  // The texts are raw literals, so the \n in one of them reaches the parser as a JSON escape and
  // becomes a line break only when decoded. The javascript case needs the delimiter j because its
  // text contains )" which would end a plain raw literal early.
  const Case cases[] = {
      {R"({"website": null})", true, ""},
      {R"({})", true, ""},
      {R"({"website": "https://example.org/lanedash?from=menu#top"})", true, "https://example.org/lanedash?from=menu#top"},
      {R"({"website": "http://example.org"})", true, "http://example.org"},
      {"{", false, "l.json: not valid JSON"},
      {R"(["https://example.org/"])", false, "l.json: the links are an object with the field \"website\""},
      {R"({"webiste": "https://example.org/"})", false, "l.json: unknown field \"webiste\" (the one field is \"website\")"},
      {R"({"website": 7})", false, "l.json: field \"website\" must be null or an address, not number"},
      {R"({"website": "ftp://example.org/"})", false,
       "l.json: field \"website\" must be an http or https address in printable ASCII of at most 2048 characters, not \"ftp://example.org/\""},
      {R"({"website": ""})", false, nullptr},
      {R"j({"website": "javascript:alert(1)"})j", false, nullptr},
      {R"({"website": "https://"})", false, nullptr},
      {R"({"website": "https:///path"})", false, nullptr},
      {R"({"website": "https://example.org/a b"})", false, nullptr},
      {R"({"website": "https://example.org/\n"})", false, nullptr},
      {R"({"website": "https://exämple.org/"})", false, nullptr},
      {R"({"website": ")" + tooLong + R"("})", false, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.substr(0, 80));
    // The output starts with text in it, so the cases with null or no field pass only if the
    // parser empties it; a parser that merely left it alone would fail.
    std::string website = "left over", error;
    EXPECT_EQ(parseLinks("l.json", c.text, website, error), c.valid) << error;
    if (c.valid) {
      EXPECT_EQ(website, c.website);
    } else if (c.website) {
      EXPECT_EQ(error, c.website);
    } else {
      // rfind with position 0 can match only at the very start, which makes this a prefix test.
      // The rest of the message quotes the refused address and is not compared.
      EXPECT_EQ(error.rfind("l.json: field \"website\" must be an http or https address", 0), 0u) << error;
    }
  }
  std::string website, error;
  EXPECT_TRUE(parseLinks("links.json", builtInLinksJson(), website, error)) << error;
}

// The Website button opens the address the content gives; with none, there is no button.
TEST_F(Screens, TheWebsiteButtonIsTheContents) {
  for (const char* website : {"", "https://example.org/lanedash"}) {
    SCOPED_TRACE(website);
    // Set before open(), because the menu decides while it is being built whether there is a
    // button.
    content.website = website;
    open("MenuScene");
    GameObject* link = any("LinkButton");
    // The first character of the text is its terminating zero exactly when the text is empty, so
    // the right side reads "an address is given". ASSERT stops here on a mismatch, before a
    // missing button is pressed.
    ASSERT_EQ(link != nullptr, *website != 0);
    if (link) {
      // Reading the trace here drops what opening the menu wrote, so the search below covers the
      // press alone.
      traceSinceLastRead();
      press("LinkButton");
      EXPECT_NE(traceSinceLastRead().find(std::string("\"event\":\"open\",\"url\":\"") + website + "\""), std::string::npos);
    }
  }
}

// A web portal that keeps its players in: no Website button, whatever the content gives.
TEST_F(Screens, NoWebsiteButtonWhereTheAppMayOpenNoLinks) {
  // Only canOpenLinks() matters here; the other overrides do nothing, so the test opens no address
  // and plays no sound.
  struct Enclosed final : AppServices {
    bool canOpenLinks() const override { return false; }
    void openUrl(std::string_view) override {}
    void playSound(const AudioSource&) override {}
    void stopSound(const AudioSource&) override {}
  } enclosed;
  rt.setAppServices(&enclosed);
  content.website = "https://example.org/lanedash";
  open("MenuScene");
  EXPECT_EQ(any("LinkButton"), nullptr);
  // The runtime was given a pointer to a local object, so it has to let go of it before the test
  // returns. The check above is an EXPECT, which does not return early, so this line is reached
  // even when it fails.
  rt.setAppServices(nullptr);
}

TEST_F(Screens, EveryCharacterListIsBuiltFromTheOneContentList) {
  open("Game Play");
  EXPECT_EQ(component<GenelAyarlar>().Karakterler.size(), content.characters.size());
  EXPECT_EQ(component<GameOverKarakterKontrol>().Karakterler.size(), content.characters.size());
  open("KarakterScene");
  KarakterSecim& carousel = component<KarakterSecim>();
  ASSERT_EQ(carousel.Karakterler.size(), content.characters.size());
  ShopManager& shop = component<ShopManager>();
  ASSERT_EQ(shop.characters.size(), content.characters.size());
  // Position matters as well as content: the stored choice is an index, so index i has to mean the
  // same character in the shop's data, the shop's models and the content list.
  for (size_t i = 0; i < content.characters.size(); ++i) {
    EXPECT_EQ(shop.characters[i].name, content.characters[i].name);
    EXPECT_EQ(shop.characters[i].price, content.characters[i].price);
    EXPECT_EQ(shop.shopCharacters[i]->get<KarakterBilgileri>()->karakterAdi, content.characters[i].name);
  }
}

TEST_F(Screens, TheCarouselStepsByButtonsAndBySwipesLongerThan125Pixels) {
  // A lock is kept under the character's own name: 0 means bought, while 1 or no entry means
  // locked, unless the price is 0.
  store.setInt(content.characters[1].name, 0);  // bought, so Start keeps it
  open("KarakterScene");
  KarakterSecim& c = component<KarakterSecim>();
  const auto& names = content.characters;
  int last = static_cast<int>(names.size()) - 1;
  EXPECT_EQ(shownModel(c.Karakterler), names[0].name);
  press("GeriButton");
  EXPECT_EQ(c.aktifKarakterIndex, last) << "back from 0 wraps to the end";
  press("IleriButton");
  EXPECT_EQ(c.aktifKarakterIndex, 0) << "next from the end wraps to 0";
  struct Case {
    Vec2 to;
    int want;
  };
  // All drags start at x = 640. The step to the right goes back from 0 and so wraps to the last
  // character. The last drag moves 100 across and 200 in y, about 224 in length: longer than 125,
  // yet not a sideways swipe.
  const Case cases[] = {
      {{640 - 126, 360}, 1},  // finger left: next
      {{640 - 125, 360}, 0},  // exactly 125: nothing
      {{640 + 126, 360}, last},
      {{740, 560}, 0},        // mostly up: consumed, no step
  };
  // Each case first returns to character 0 with the Next button, which ends because stepping wraps
  // around, so the expected index does not depend on the case before.
  for (const Case& k : cases) {
    while (c.aktifKarakterIndex != 0) press("IleriButton");
    drag({640, 360}, k.to);
    EXPECT_EQ(c.aktifKarakterIndex, k.want) << k.to.x << "," << k.to.y;
    EXPECT_EQ(any("KarakterAd")->get<Label>()->text(), names[static_cast<size_t>(k.want)].name);
  }
  // The finger goes 240 to the left and stays down, which is one step. The further 300 to x = 100
  // would be long enough for another swipe, but a touch that has already stepped is used up until
  // it lifts.
  drag({640, 360}, {400, 360}, false);
  rt.input().touch(0, TouchPhase::Moved, {100, 360});
  frames(1);
  EXPECT_EQ(c.aktifKarakterIndex, 1) << "holding after a swipe steps no further";
  rt.input().touch(0, TouchPhase::Ended, {100, 360});
  frames(1);
  // The choice is in the store as soon as the button is pressed, while the change of scene is
  // checked only after another frame.
  press("BaslaButton");
  EXPECT_EQ(store.getInt("SecilenKarakter"), 1);
  frames(1);
  EXPECT_EQ(rt.sceneName(), "MenuScene");
}

// The carousel reads the shop's locks: a character never bought stands as a dark silhouette, its
// Select gives way to the shop's Buy with its price and stores nothing; one the player owns stands
// in its colours and Select keeps it.
TEST_F(Screens, TheCarouselShowsLockedCharactersAsSilhouettesWithBuyInsteadOfSelect) {
  ASSERT_GE(content.characters.size(), 3u);
  const std::string bought = content.characters[2].name;
  for (size_t i = 0; i < content.characters.size(); ++i) {
    const CharacterDefinition& c = content.characters[i];
    SCOPED_TRACE(c.name);
    // The previous pass may have stored a choice and left the carousel on another character.
    // Without the wipe, the check below that no choice was stored could fail on that leftover.
    store.deleteAll();
    store.setInt(bought, 0);
    open("KarakterScene");
    KarakterSecim& carousel = component<KarakterSecim>();
    while (carousel.aktifKarakterIndex != static_cast<int>(i)) press("IleriButton");
    // The expected state is worked out from the content and the one purchase made here, not read
    // from the shop. A price of 0 counts as owned without any stored entry.
    bool locked = c.price != 0 && c.name != bought;
    const MeshRenderer& figure = *carousel.Karakterler[i]->get<MeshRenderer>();
    // Checks both directions: a locked figure has to be dark and an owned one must not be. Only
    // the red part of the tint is read, so an owned character whose model has a red tint below 0.2
    // would fail here.
    EXPECT_EQ(figure.tint.r < 0.2f, locked) << "a silhouette exactly while locked";
    EXPECT_EQ(any("BaslaButton")->activeSelf(), !locked);
    EXPECT_EQ(any("ShopBuyButton")->activeSelf(), locked);
    if (locked) {
      EXPECT_EQ(any("ShopBuyPrice")->get<Label>()->text(), std::to_string(c.price));
    }
    traceSinceLastRead();
    // Called directly because the button is hidden for a locked character. The method itself has
    // to refuse, not just be out of reach.
    carousel.Basla();
    frames(1);
    if (!locked) {
      EXPECT_EQ(rt.sceneName(), "MenuScene");
      EXPECT_EQ(store.getInt("SecilenKarakter"), static_cast<int>(i));
      // An owned character has led to the menu by now; what follows is about staying on the
      // carousel.
      continue;
    }
    EXPECT_EQ(rt.sceneName(), "KarakterScene") << "Select refuses a locked character";
    // hasKey() tells "nothing stored" from a stored 0, which getInt() would report alike.
    EXPECT_FALSE(store.hasKey("SecilenKarakter"));
    EXPECT_EQ(traceSinceLastRead().find("\"event\":\"store\""), std::string::npos) << "nothing written";
  }
}

// A stored choice of a character never bought or outside the list (an old or hand-edited profile)
// spawns character 0 in the run and on the game-over screen, and stays as stored; the shop shows
// the stored character when it is one of the list.
TEST_F(Screens, AStoredCharacterThatIsLockedOrUnknownRunsCharacterZeroAndWritesNothing) {
  const std::string ayla = content.characters[1].name;
  struct Case {
    int stored;
    int lockValue;  // under Ayla's key; -1 for absent
    int spawned;
    int shopShows;
  };
  // {1, -1, 0, 1} reads: character 1 is stored and has no lock entry, so the run falls back to 0
  // while the shop still shows 1. With lock 0 the same choice spawns 1. The choices -1 and 99 lie
  // outside the list, so they give 0 in both places whatever Ayla's lock says.
  const Case cases[] = {{1, -1, 0, 1}, {1, 1, 0, 1}, {1, 0, 1, 1}, {0, -1, 0, 0}, {-1, 0, 0, 0}, {99, 0, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE("stored " + std::to_string(c.stored) + ", lock " + std::to_string(c.lockValue));
    store.deleteAll();
    store.setInt("SecilenKarakter", c.stored);
    if (c.lockValue >= 0) store.setInt(ayla, c.lockValue);
    // Drops the writes made by the setup, one of which is to the very key searched for below.
    // After this, a mention of that key could only come from the scenes themselves.
    traceSinceLastRead();
    open("Game Play");
    ASSERT_NE(PlayerScript::instance.get(), nullptr);
    // The runner and the figure on the game-over screen are placed by two separate components, and
    // both have to fall back in the same way or the player would see two characters.
    EXPECT_EQ(spawnedBy<GenelAyarlar>(), c.spawned);
    EXPECT_EQ(spawnedBy<GameOverKarakterKontrol>(), c.spawned);
    open("KarakterScene");
    EXPECT_EQ(component<ShopManager>().characterIndex, c.shopShows);
    EXPECT_EQ(store.getInt("SecilenKarakter"), c.stored);
    EXPECT_EQ(traceSinceLastRead().find("\"key\":\"SecilenKarakter\""), std::string::npos);
  }
}

TEST_F(Screens, TheShopSellsLockedCharactersForGoldAndRemembersThem) {
  ASSERT_GE(content.characters.size(), 2u);
  int price = content.characters[1].price;
  // One gold below the price, so a comparison that is off by one shows up: here buying must fail,
  // and with exactly the price further down it must work.
  store.setInt("Coins", price - 1);
  open("KarakterScene");
  ShopManager& shop = component<ShopManager>();
  EXPECT_FALSE(shop.characters[0].isLocked);
  EXPECT_TRUE(shop.characters[1].isLocked);
  EXPECT_FALSE(any("ShopBuyButton")->activeSelf()) << "character 0 is free";
  press("IleriButton");
  EXPECT_EQ(any("KarakterAd")->get<Label>()->text(), content.characters[1].name);
  EXPECT_EQ(shop.characterIndex, 1) << "the shop follows the carousel";
  ASSERT_TRUE(any("ShopBuyButton")->activeSelf());
  EXPECT_EQ(any("ShopBuyPrice")->get<Label>()->text(), std::to_string(price));
  EXPECT_FALSE(shop.buyButton->interactable) << "one gold short";
  // Goes past the disabled button to check that the purchase itself refuses when the gold does not
  // suffice.
  shop.UnlockWithGems();
  EXPECT_EQ(store.getInt("Coins"), price - 1);
  EXPECT_EQ(store.getInt("SecilenKarakter"), 0) << "browsing onto a locked character selects nothing";

  // The scene is opened again after the gold changes, so the shop is built with the new total. The
  // carousel starts on character 0 once more, hence the press of Next.
  store.setInt("Coins", price);
  open("KarakterScene");
  press("IleriButton");
  EXPECT_TRUE(component<ShopManager>().buyButton->interactable);
  press("ShopBuyButton");
  EXPECT_EQ(store.getInt("Coins"), 0);
  // The default of 1 makes an absent entry read as locked, so only a 0 really written by the
  // purchase passes. Buying also selects the character, as the next check shows.
  EXPECT_EQ(store.getInt(content.characters[1].name, 1), 0);
  EXPECT_EQ(store.getInt("SecilenKarakter"), 1);
  EXPECT_FALSE(any("ShopBuyButton")->activeSelf());
  frames(1);
  EXPECT_TRUE(any("BaslaButton")->activeSelf()) << "the bought character has Select";
  // The counters write their number with a space in front, here and on the game-over panel.
  EXPECT_EQ(any("toplamAltinText")->get<Label>()->text(), " 0");

  open("KarakterScene");
  EXPECT_FALSE(component<ShopManager>().characters[1].isLocked) << "stays unlocked";
  EXPECT_EQ(component<ShopManager>().characterIndex, 1);
}

// An open panel hides the menu's own buttons (so none shows through it or takes its clicks); its
// close button brings them back. The counters stay. One panel is open at a time: a tab of the shop
// opens its page in place of the one before.
TEST_F(Screens, AnOpenMenuPanelHidesTheMenusButtonsUntilItCloses) {
  const std::pair<const char*, const char*> panels[] = {
      {"ShopButton", "UpgradeCloseButton"}, {"MissionsButton", "MissionsCloseButton"}, {"SettingsButton", "SettingsCloseButton"}};
  for (const auto& [openButton, closeButton] : panels) {
    open("MenuScene");
    press(openButton);
    frames(1);
    // activeInHierarchy() is also false when a parent is switched off, so it holds whether the
    // menu hides each button or a group around them.
    EXPECT_FALSE(any("PlayButton")->activeInHierarchy()) << openButton;
    EXPECT_FALSE(any("MissionsButton")->activeInHierarchy()) << openButton;
    EXPECT_TRUE(any("toplamAltinText")->activeInHierarchy()) << openButton;
    rt.find(closeButton)->get<Button>()->press();
    frames(1);
    EXPECT_TRUE(any("PlayButton")->activeInHierarchy()) << closeButton;
  }
  open("MenuScene");
  press("ShopButton");
  frames(1);
  const char* pages[] = {"UpgradePanel", "MarketPanel", "IkinciMarketPanel", "FreeRewardsPanel"};
  // Lists every open page, each followed by a space, which is why the expected texts end in one.
  // Two pages open together would give two names and fail.
  auto shown = [&] {
    std::string open;
    for (const char* page : pages) open += any(page)->activeSelf() ? std::string(page) + " " : "";
    return open;
  };
  EXPECT_EQ(shown(), "UpgradePanel ");
  // The order is part of the test: each tab is pressed on the page the step before opened,
  // starting from the upgrades.
  const std::pair<const char*, const char*> steps[] = {{"MarketButton", "MarketPanel "},
                                                       {"ToDiamondsButton", "IkinciMarketPanel "},
                                                       {"FreeRewardsButton", "FreeRewardsPanel "},
                                                       {"UpgradesButton", "UpgradePanel "}};
  for (auto [tab, page] : steps) {
    press(tab);
    frames(1);
    EXPECT_EQ(shown(), page) << tab;
  }
}

// The character page's other tabs lead back to the menu with their page of the shop open, once.
TEST_F(Screens, TheCharacterPagesTabsOpenTheMenusShopOnTheirPage) {
  const std::pair<const char*, const char*> tabs[] = {
      {"UpgradesButton", "UpgradePanel"}, {"MarketButton", "MarketPanel"}, {"FreeRewardsButton", "FreeRewardsPanel"}};
  for (const auto& [tab, page] : tabs) {
    open("KarakterScene");
    press(tab);
    // Leaves time for the menu to load and then open the page asked for.
    frames(2);
    ASSERT_EQ(rt.sceneName(), "MenuScene") << tab;
    EXPECT_TRUE(any(page)->activeSelf()) << tab;
    EXPECT_FALSE(any("PlayButton")->activeInHierarchy()) << tab;
    // Opening the menu again without pressing a tab shows whether the request outlived its use; if
    // it did, the page would be open here too.
    open("MenuScene");
    EXPECT_FALSE(any(page)->activeSelf()) << "the request is used once";
  }
  open("MenuScene");
  press("ShopButton");
  frames(1);
  press("KarakterButton");
  frames(1);
  EXPECT_EQ(rt.sceneName(), "KarakterScene") << "the character tab is the character scene";
}

TEST_F(Screens, GameOverBanksTheRunsCoinsAndRevealsThePanelAfterThreeSeconds) {
  // Stored before UpdateCoins(), so the static total takes up 40 as well. The two coins collected
  // in the run then make 42, both in the store and in that total.
  store.setInt("Coins", 40);
  ToplamAltin::UpdateCoins();  // as the process start does
  open("Game Play");
  press("tapToStart");
  frames(2);
  // The coin event is raised directly, so the amount does not depend on where coins lie on the
  // track.
  GamePlayGUI::instance->OnCoinCollected();
  GamePlayGUI::instance->OnCoinCollected();
  runnerTouches("Train");
  frames(1);
  EXPECT_EQ(store.getInt("Coins"), 42);
  EXPECT_FALSE(any("pauseButton")->activeSelf());
  EXPECT_FALSE(any("OrbButton")->activeSelf());
  // At 60 frames a second, 1 + 170 = 171 frames after the crash are 2.85 s, just short of the
  // reveal; 12 more make 183, or 3.05 s, just past it.
  frames(170);
  EXPECT_FALSE(any("gameOverPanel")->activeSelf()) << "not before 3 s";
  frames(12);
  ASSERT_TRUE(any("gameOverPanel")->activeSelf());
  EXPECT_FALSE(any("OyunPanel")->activeSelf());
  EXPECT_EQ(any("GameOverCoinText")->get<Label>()->text(), " 2");
  EXPECT_EQ(any("GameOverScoreText")->get<Label>()->text(), " " + std::to_string(GamePlayGUI::instance->score));
  EXPECT_EQ(Game::gameState, GameState::Start);
  EXPECT_EQ(ToplamAltin::coins, 42);
  // Keeps the panel open for more than three further seconds, so that a payment repeated each
  // frame or by a second timer would show in the total.
  frames(200);
  EXPECT_EQ(store.getInt("Coins"), 42) << "banked once";
  // Time is frozen by hand to check that restarting brings it back to normal and that the button
  // works while time stands still.
  rt.setTimeScale(0);
  press("RestartButton");
  frames(1);
  EXPECT_EQ(rt.sceneName(), "Game Play");
  EXPECT_EQ(rt.time().timeScale, 1);
}

// Every scene runs at normal time from its first frame, whatever the scene before left: the run and
// the carousel as they always did, the menu by its own first frame.
TEST_F(Screens, NoSceneIsEnteredFrozen) {
  struct Case {
    const char* scene;
    const char* button;
    const char* to;
  };
  const Case cases[] = {
      {"MenuScene", "PlayButton", "Game Play"},
      {"KarakterScene", "MenuButton", "MenuScene"},
      {"KarakterScene", "BaslaButton", "MenuScene"},
      {"Game Play", "menuButton", "MenuScene"},
  };
  for (const Case& c : cases) {
    open(c.scene);
    // Freezes the scene about to be left, whatever its own state, so each button has to work at
    // time scale 0 and the next scene has to restore 1.
    rt.setTimeScale(0);
    press(c.button);
    frames(2);
    EXPECT_EQ(rt.sceneName(), c.to) << c.button;
    EXPECT_EQ(rt.time().timeScale, 1) << c.scene << " " << c.button;
  }
  // The orb offer before the run freezes it; the menu button leaves it for a menu that runs, so the
  // upgrade prices show.
  store.setInt("ToplamOrb", 0);
  // With no orb left, the orb button brings up the offer, and it is the offer that stops time.
  open("Game Play");
  press("OrbButton");
  ASSERT_EQ(rt.time().timeScale, 0);
  press("menuButton");
  frames(2);
  ASSERT_EQ(rt.sceneName(), "MenuScene");
  EXPECT_EQ(rt.time().timeScale, 1);
  frames(60);
  EXPECT_NE(any("JetPack fiyatText")->get<Label>()->text(), "");
}

// A million openings: a slow test, which a sanitizer build leaves out.
using SlowScreens = Screens;

TEST_F(SlowScreens, TheChestGivesOneRewardAtTheOddsOfItsTwoDraws) {
  open("Game Play");
  OyunSonuHediye& chest = component<OyunSonuHediye>();
  GameObject* pictures[] = {chest.AltinResim100, chest.AltinResim150, chest.AltinResim250,
                            chest.AltinResim500, chest.AltinResim750, chest.ElmasResim2,
                            chest.ElmasResim3,   chest.ElmasResim5,   chest.ElmasResim8};
  std::map<std::string, int> seen;
  constexpr int kOpenings = 1000000;
  for (int i = 0; i < kOpenings; ++i) {
    // The reward is measured as the difference in the store before and after the opening, so the
    // check does not trust the picture shown.
    int gold = store.getInt("Coins"), diamonds = store.getInt("Elmas");
    chest.SandikAc();
    int shown = 0;
    for (GameObject* p : pictures) {
      if (!p->activeSelf()) continue;
      ++shown;
      // Hidden again at once, so the count of the next opening contains only the picture that
      // opening switched on.
      p->setActive(false);
    }
    ASSERT_EQ(shown, 1);
    int dGold = store.getInt("Coins") - gold, dDiamonds = store.getInt("Elmas") - diamonds;
    // For two bools, != means exactly one of them is true: either gold or diamonds went up, never
    // both and never neither.
    ASSERT_TRUE((dGold > 0) != (dDiamonds > 0));
    // Totals far from the 32-bit limit, so every opening adds its full amount.
    if (store.getInt("Coins") > 1000000000) store.setInt("Coins", 0);
    // The key is built from the amount and the currency, for example "250 gold", and has to match
    // the names in the table below letter for letter.
    ++seen[dGold ? std::to_string(dGold) + " gold" : std::to_string(dDiamonds) + " diamonds"];
  }
  // The parts add up to 1200. "100 gold" has 242 of them, so about 201,667 of a million openings,
  // give or take 2,017. The rarest, "8 diamonds", expects 67,500 within 675. With only 10,000
  // openings it would expect 675 within 6.75, less than its usual chance spread of about 25, so
  // the number of openings cannot simply be cut.
  const std::pair<const char*, int> twelveHundredths[] = {
      {"100 gold", 242}, {"2 diamonds", 198}, {"150 gold", 110}, {"250 gold", 100}, {"3 diamonds", 100},
      {"5 diamonds", 180}, {"500 gold", 99}, {"750 gold", 90}, {"8 diamonds", 81}};
  for (auto [reward, parts] : twelveHundredths) {
    double want = kOpenings * parts / 1200.0;
    EXPECT_NEAR(seen[reward], want, 0.01 * want) << reward << ": within 1% of its odds";
  }
  EXPECT_TRUE(chest.acikSandik->activeSelf());
  EXPECT_FALSE(chest.kapaliSandik->activeSelf());
}

namespace {
// One player's session per case of the back key: a quit cannot be taken back.
struct Session : GameFixture {
  // The directory macro has to expand to a string literal, because it is joined to the path simply
  // by standing next to it.
  Session() : GameFixture(LANEDASH_TESTS_DIR "/fixtures/blocks_open.json") {}
  void TestBody() override {}
  void run() {
    open("Game Play");
    press("tapToStart");
    frames(40);
  }
};

// A browser tab, which cannot close itself.
struct BrowserTab final : AppServices {
  bool canQuit() const override { return false; }
  void openUrl(std::string_view) override {}
  void playSound(const AudioSource&) override {}
  void stopSound(const AudioSource&) override {}
};
}  // namespace

TEST(BackKey, EscapeClosesWhatIsOpenPausesARunAndElseQuits) {
  struct Case {
    const char* name;
    std::function<void(Session&)> before;
    bool quits;
    // May be null, and then only the quit request is checked.
    std::function<void(Session&)> after;  // what else the key did
  };
  // The scene opened (a started run for "run"), with no orb left when `noOrbs`, then the taps.
  auto at = [](const char* scene, std::vector<const char*> taps, bool noOrbs = false) {
    // Captures by copy, because the function returned here runs long after the arguments of at()
    // are gone.
    return [=](Session& s) {
      if (noOrbs) s.store.setInt("ToplamOrb", 0);
      if (std::string_view(scene) == "run") {
        s.run();
      } else {
        s.open(scene);
      }
      // A frame after each tap lets a panel open before the next tap looks for a button on it.
      for (const char* b : taps) {
        s.press(b);
        s.frames(1);
      }
    };
  };
  auto closed = [](const char* panel) { return [=](Session& s) { EXPECT_FALSE(s.shown(panel)); }; };
  // Describes the state in which the orb offer is closed: the run either moves or is still paused.
  // Closing the offer must not end a pause that was there before it, so both cases are needed.
  auto running = [](bool paused) {
    return [=](Session& s) {
      EXPECT_FALSE(s.shown("AdsPanel"));
      EXPECT_EQ(s.rt.time().timeScale, paused ? 0 : 1);
      EXPECT_EQ(s.shown("playButton"), paused);
    };
  };
  // Resume counts 3-2-1 with the run still frozen, then it runs.
  auto resumesAfterTheCount = [](Session& s) {
    EXPECT_EQ(s.rt.time().timeScale, 0);
    EXPECT_TRUE(s.shown("ResumeCountText"));
    s.frames(180);
    EXPECT_EQ(s.rt.time().timeScale, 1);
    EXPECT_FALSE(s.shown("playButton"));
  };
  // 200 frames carry the crash past the three seconds before the panel appears. An ASSERT inside a
  // lambda leaves only that lambda, so the case goes on to its own checks afterwards.
  auto gameOver = [](Session& s) {
    s.run();
    s.runnerTouches("Train");
    s.frames(200);
    ASSERT_TRUE(s.shown("gameOverPanel"));
  };
  // The gift ad watched: its chest's panel in the result's place.
  auto giftChest = [&](Session& s) {
    gameOver(s);
    s.press("GameOverGiftButton");
    s.frames(1);
    s.rt.ads().finish();
    s.frames(1);
    ASSERT_TRUE(s.shown("HediyePanel"));
  };
  const Case cases[] = {
      {"the menu", at("MenuScene", {}), true, nullptr},
      {"the menu in a browser tab",
       [](Session& s) {
         // Static, because the runtime keeps the pointer after this function returns; the step
         // after the key takes it back.
         static BrowserTab tab;
         s.rt.setAppServices(&tab);
         s.open("MenuScene");
       },
       false, [](Session& s) { s.rt.setAppServices(nullptr); }},
      {"the shop's upgrades", at("MenuScene", {"ShopButton"}), false, closed("UpgradePanel")},
      {"the orb market's second panel", at("MenuScene", {"ShopButton", "MarketButton", "ToDiamondsButton"}), false,
       closed("IkinciMarketPanel")},
      {"the missions", at("MenuScene", {"MissionsButton"}), false, closed("MissionsPanel")},
      {"the shop's character page", at("KarakterScene", {}), false,
       [](Session& s) {
         // Leaving for the menu needs one frame more than the one every case runs after the key.
         s.frames(1);
         EXPECT_EQ(s.rt.sceneName(), "MenuScene");
         EXPECT_FALSE(s.shown("UpgradePanel"));
       }},
      {"a menu ad on screen",
       [](Session& s) {
         s.open("MenuScene");
         s.press("ShopButton");
         s.press("FreeRewardsButton");
         s.frames(40);
         s.press("GoldAdButton");
         s.frames(1);
       },
       false,
       [](Session& s) {
         ASSERT_NE(s.rt.ads().onScreen(), nullptr);
         EXPECT_TRUE(s.rt.ads().onScreen()->asking) << "whether to lose the reward";
         // The key interrupts the ad before it has finished, so no gold may have been paid.
         EXPECT_EQ(s.store.getInt("Coins"), 0);
       }},
      {"the run before its start", at("Game Play", {}), true, nullptr},
      {"the orb offer before the run", at("Game Play", {"OrbButton"}, true), false, running(false)},
      {"a run", at("run", {}), false, running(true)},
      {"a paused run", at("run", {"pauseButton"}), false, resumesAfterTheCount},
      {"the settings over a paused run",
       [&](Session& s) {
         at("run", {"pauseButton"})(s);
         s.frames(1);
         s.press("SettingsButton");
       },
       false,
       [](Session& s) {
         EXPECT_FALSE(s.shown("SettingsPanel"));
         EXPECT_TRUE(s.shown("playButton")) << "back on the pause menu";
       }},
      {"the orb offer in a run", at("run", {"OrbButton"}, true), false, running(false)},
      {"the orb offer in a paused run", at("run", {"OrbButton", "pauseButton"}, true), false, running(true)},
      {"the orb ad over the offer",
       [&](Session& s) {
         at("run", {"OrbButton", "AdButton"}, true)(s);
         s.frames(1);
       },
       false,
       [](Session& s) {
         ASSERT_NE(s.rt.ads().onScreen(), nullptr);
         EXPECT_TRUE(s.rt.ads().onScreen()->asking);
         EXPECT_TRUE(s.shown("AdsPanel")) << "the offer stays beneath";
         EXPECT_EQ(s.rt.time().timeScale, 0);
       }},
      {"the game-over panel", gameOver, true, nullptr},
      {"the gift chest, closed", giftChest, false,
       [](Session& s) {
         EXPECT_TRUE(s.shown("acikSandik")) << "opened, not thrown away";
         EXPECT_TRUE(s.shown("HediyePanel"));
       }},
      {"the gift chest, opened",
       [&](Session& s) {
         giftChest(s);
         s.press("kapaliSandik");
       },
       false, closed("HediyePanel")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets a fresh game, since a quit request, a stored orb count or an open panel would
    // otherwise leak into the next one.
    Session s;
    c.before(s);
    // One press and one frame: the key has to take effect within that frame and close just the
    // topmost thing. In the settings case, for instance, the pause menu beneath has to remain.
    s.rt.input().pressKey(Key::Escape);
    s.frames(1);
    EXPECT_EQ(s.rt.quitRequested(), c.quits);
    if (c.after) c.after(s);
  }
}

// Turning the phone in a run pauses it, as going to the background does: an accidental turn must
// not cost the run. The screen's first size, a new size of the same arrangement and a turn before
// the run's start change nothing.
TEST(Turn, TurningTheScreenBetweenSidewaysAndUprightPausesARun) {
  struct Case {
    const char* name;
    Vec2 first;  // {0, 0}: the screen has had no size yet
    Vec2 then;
    bool started;
    bool pauses;
  };
  const Case cases[] = {
      {"sideways to upright", {1280, 720}, {720, 1280}, true, true},
      {"upright to sideways", {390, 844}, {844, 390}, true, true},
      {"a new size, still sideways", {1280, 720}, {1920, 1080}, true, false},
      {"a new size, still upright", {390, 844}, {360, 640}, true, false},
      {"the screen's first size", {0, 0}, {390, 844}, true, false},
      {"before the start", {1280, 720}, {720, 1280}, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Session s;
    // A size of {0, 0} is not passed on, so in that case the later call is the first size the
    // screen ever gets.
    if (c.first.x > 0) s.rt.input().setViewport(Viewport{c.first});
    s.open("Game Play");
    if (c.started) {
      s.press("tapToStart");
      s.frames(40);
    }
    // What counts is whether the wider side changes: 1280x720 to 1920x1080 stays sideways and runs
    // on, 390x844 to 844x390 turns over and pauses.
    s.rt.input().setViewport(Viewport{c.then});
    s.frames(1);
    EXPECT_EQ(Pause::instance->isPaused, c.pauses);
    EXPECT_EQ(s.shown("playButton"), c.pauses);
    EXPECT_EQ(s.rt.time().timeScale, c.pauses ? 0 : 1);
    // A paused run still counts as Playing; the pause lives in isPaused and the time scale, so
    // code that asks only for the game state does not notice it.
    EXPECT_EQ(Game::gameState, c.started ? GameState::Playing : GameState::Start);
  }
}

// Resume after a turn counts 3-2-1 as after any pause; a turn during the count stops it, and the
// pause menu waits again.
TEST(Turn, ATurnDuringTheResumeCountStopsIt) {
  Session s;
  // The size is given before the run starts, so that the next one counts as a turn. A screen's
  // first size would not pause anything.
  s.rt.input().setViewport(Viewport{{1280, 720}});
  s.run();
  s.rt.input().setViewport(Viewport{{720, 1280}});
  s.frames(1);
  s.press("playButton");
  s.frames(1);
  EXPECT_TRUE(s.shown("ResumeCountText"));
  // Turns back in the middle of the count. The return to the first arrangement is a turn like any
  // other.
  s.rt.input().setViewport(Viewport{{1280, 720}});
  s.frames(1);
  EXPECT_FALSE(s.shown("ResumeCountText"));
  EXPECT_TRUE(s.shown("playButton"));
  // No turn follows this time. 200 frames are more than the 180 the count takes, so the run has to
  // be moving again.
  s.press("playButton");
  s.frames(200);
  EXPECT_FALSE(Pause::instance->isPaused);
  EXPECT_EQ(s.rt.time().timeScale, 1);
}
