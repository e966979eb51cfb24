// Every screen of the game on the screen shapes players hold, at densities 1, 2 and 3 and in every
// language: each shown button at least 48 dp each way and 8 dp from the next, each text at least
// 12 dp and inside its box, every word a player reads from the string tables, nothing over
// something else unless it sits on a panel drawn over it (on the strict screens, an opaque panel
// covering where the two meet), everything inside the safe area and out of the corner the page's
// own button takes; a refusal's message beside the button it refers to, not over it.
#include <cctype>
#include <cstdio>
#include <functional>
#include <set>

#include "assets/game_looks.h"
#include "core/wording.h"
#include "frontend/gl/frame_builder.h"
#include "frontend/glfw/host.h"
#include "game_fixture.h"
#include "platform/app_services.h"
#include "platform/ui_layout.h"
#include "player/PlayerPowerManager.h"
#include "screens/Announcer.h"
#include "screens/daily/DailyRun.h"
#include "screens/leaderboard/Leaderboard.h"
#include "screens/menu/ActionFeedback.h"
#include "server/server_fixture.h"

namespace {
// A player's name as wide as a name can be: the player's own words, in no string table.
constexpr const char* kWidestName = "WWWWWWWWWWWWWWWW";
// These limits are in dp, so check() divides pixel sizes by the viewport's density before
// comparing. A button 120 pixels high at density 3 is 40 dp and fails the 48.
constexpr float kMinButtonDp = 48, kMinGapDp = 8, kMinTextDp = 12;
// Room for the rounding of a placement.
constexpr float kSlack = 0.01f;

struct Shots : GameFixture {
  // A daily run lasts until another scene opens; the next shots are of ordinary runs.
  void leave() {
    if (DailyRun::active()) open("MenuScene");
  }
  void TestBody() override {}
  void run() {
    open("Game Play");
    tap("tapToStart");
    frames(40);
  }
  void daily() {
    open("MenuScene");
    tap("DailyButton");
    frames(2);
    tap("tapToStart");
    frames(40);
  }
  void gameOver() {
    run();
    runnerTouches("Train");
    frames(200);
  }
  // Leaderboards on, through the desktop's HTTP client, to `url`.
  void connect(const std::string& url) {
    Leaderboard::server = url;
    network = host::httpTransport(rt.http());
    rt.http().setTransport(network.get());
  }
  ~Shots() override {
    leave();
    rt.http().setTransport(nullptr);
  }
  // The board full: today's top ten and the player 30th, every name as wide as a name can be, on a
  // server of this test process's own.
  void fullBoard() {
    static leaderboard_test::TempFolder folder;
    static std::unique_ptr<leaderboard_test::ServerProcess> server;
    static int ownId[4];
    auto ownIdKey = [](int i) { return std::string(OnlineKeys::PlayerPrefix) + std::to_string(i); };
    if (!server) {
      std::string at = (folder.path / "board.db").string();
      std::unique_ptr<LeaderboardStore> board = openLeaderboardStore(at);
      for (int n = 1; n <= 40; ++n) {
        char id[40];
        std::snprintf(id, sizeof id, "00000000-0000-4000-8000-%012d", n);
        std::string player = n == 30 ? Leaderboard::playerId(store) : std::string(id);
        board->submit(leaderboard_test::today(), player, kWidestName, 1000000 - n, "");
      }
      for (int i = 0; i < 4; ++i) ownId[i] = store.getInt(ownIdKey(i));
      server = std::make_unique<leaderboard_test::ServerProcess>(at);
    }
    // The 30th is this fixture's player too: the id the board was filled with is carried over.
    for (int i = 0; i < 4; ++i) store.setInt(ownIdKey(i), ownId[i]);
    connect(server->url());
    DailyRun::today = leaderboard_test::today();
    open("MenuScene");
    tap("LeaderboardButton");
    for (int i = 0; i < 5000 && Leaderboard::state() != Leaderboard::State::Shown; ++i) {
      frames(1);
      usleep(1000);
    }
    frames(1);
    EXPECT_EQ(Leaderboard::top().size(), 10u);
    EXPECT_EQ(Leaderboard::ownRank(), 30);
  }
  std::unique_ptr<HttpTransport> network;
  // The disk is full: the line that says so comes up.
  void saveFails() {
    store.onSave = [](std::span<const PreferenceStore::Write>) { return std::string("the disk is full"); };
    store.setInt("Coins", store.getInt("Coins") + 1);
    frames(1);
  }
};

// A page, which cannot close itself: the menu has no Quit.
struct Page final : AppServices {
  bool canQuit() const override { return false; }
  void openUrl(std::string_view) override {}
  void playSound(const AudioSource&) override {}
  void stopSound(const AudioSource&) override {}
};

// A screen, and whether it keeps the strict rule: a text or button over another only where an
// opaque panel drawn between them covers where they meet (a shade alone does not).
struct State {
  const char* name;
  std::function<void(Shots&)> reach;
  bool strict = false;
};

void shop(Shots& s, std::vector<const char*> taps) {
  s.open("MenuScene");
  s.tap("ShopButton");
  for (const char* t : taps) s.tap(t);
}

const State kStates[] = {
    {"menu", [](Shots& s) { s.open("MenuScene"); }, true},
    {"menu in a page", [](Shots& s) {
       static Page page;
       s.rt.setAppServices(&page);
       s.open("MenuScene");
     }, true},
    {"menu with a website", [](Shots& s) {
       s.content.website = "https://example.org/";
       s.open("MenuScene");
     }, true},
    {"menu with badges", [](Shots& s) {
       s.store.setInt("Missions/Done", 1234);
       DailyRun::Finish(s.store, DailyRun::today, 98765, "frames 1\n");
       s.open("MenuScene");
     }, true},
    {"shop, upgrades", [](Shots& s) { shop(s, {}); }, true},
    {"shop, upgrades at the top level", [](Shots& s) {
       s.store.setInt("JtPckS", 18);
       shop(s, {});
       s.frames(2);
     }, true},
    {"shop, orbs", [](Shots& s) { shop(s, {"MarketButton"}); }, true},
    {"shop, orbs for diamonds", [](Shots& s) { shop(s, {"MarketButton", "ToDiamondsButton"}); }, true},
    {"shop, free rewards loading", [](Shots& s) { shop(s, {"FreeRewardsButton"}); }, true},
    {"shop, free rewards loaded", [](Shots& s) { shop(s, {"FreeRewardsButton"}); s.frames(40); }, true},
    {"shop, characters", [](Shots& s) { s.open("KarakterScene"); }, true},
    {"shop, a locked character", [](Shots& s) { s.open("KarakterScene"); s.tap("IleriButton"); }, true},
    {"shop, upgrade refused", [](Shots& s) { shop(s, {"JetPack Button"}); }, true},
    {"shop, highest level refused", [](Shots& s) {
       s.store.setInt("MgnSv", 18);
       shop(s, {});
       s.tap("Magnet Button");
     }, true},
    {"shop, orb refused", [](Shots& s) { shop(s, {"MarketButton", "OrbGoldButton"}); }, true},
    {"shop, orbs for diamonds refused", [](Shots& s) { shop(s, {"MarketButton", "ToDiamondsButton", "OrbDiamondButton"}); }, true},
    {"shop, a character refused", [](Shots& s) { s.open("KarakterScene"); s.tap("IleriButton"); s.tap("ShopBuyButton"); }, true},
    {"menu, missions", [](Shots& s) { s.open("MenuScene"); s.tap("MissionsButton"); }, true},
    {"menu, ad on screen", [](Shots& s) { shop(s, {"FreeRewardsButton"}); s.frames(40); s.tap("GoldAdButton"); }},
    {"menu, ad on screen asking", [](Shots& s) {
       shop(s, {"FreeRewardsButton"});
       s.frames(40);
       s.tap("GoldAdButton");
       s.rt.ads().askToClose();
     }},
    {"run, before the start", [](Shots& s) { s.open("Game Play"); }},
    {"run, orb offer before the start", [](Shots& s) { s.store.setInt("ToplamOrb", 0); s.open("Game Play"); s.tap("OrbButton"); }, true},
    {"run", [](Shots& s) { s.run(); }},
    {"run, paused", [](Shots& s) { s.run(); s.tap("pauseButton"); }},
    {"run, orb offer", [](Shots& s) { s.store.setInt("ToplamOrb", 0); s.run(); s.tap("OrbButton"); }, true},
    {"run, ad on screen", [](Shots& s) { s.store.setInt("ToplamOrb", 0); s.run(); s.tap("OrbButton"); s.tap("AdButton"); s.frames(40); }},
    {"menu, settings", [](Shots& s) { s.open("MenuScene"); s.tap("SettingsButton"); }, true},
    {"run, paused, settings", [](Shots& s) { s.run(); s.tap("pauseButton"); s.tap("SettingsButton"); }},
    {"run, resume count", [](Shots& s) { s.run(); s.tap("pauseButton"); s.tap("playButton"); }},
    {"run, a power-up and the shield", [](Shots& s) {
       s.store.setInt("ToplamOrb", 1);
       s.run();
       PlayerPowerManager::instance->EnableMagnet();
       s.tap("OrbButton");
     }},
    {"game over", [](Shots& s) { s.gameOver(); }},
    {"daily run", [](Shots& s) { s.daily(); }},
    {"daily run, game over", [](Shots& s) {
       s.daily();
       s.runnerTouches("Train");
       s.frames(200);
     }},
    {"menu, progress not saved", [](Shots& s) { s.open("MenuScene"); s.saveFails(); }, true},
    {"menu with the leaderboard", [](Shots& s) {
       s.connect("http://127.0.0.1:9");
       s.open("MenuScene");
     }, true},
    {"menu with the leaderboard and a run to watch", [](Shots& s) {
       s.connect("http://127.0.0.1:9");
       DailyRun::Finish(s.store, DailyRun::today, 98765, "frames 1\n");
       s.open("MenuScene");
     }, true},
    {"menu, leaderboard offline", [](Shots& s) {
       s.connect("http://127.0.0.1:9");
       s.open("MenuScene");
       s.tap("LeaderboardButton");
     }, true},
    {"menu, leaderboard", [](Shots& s) { s.fullBoard(); }, true},
    {"menu, the name asked for", [](Shots& s) {
       s.connect("http://127.0.0.1:9");
       s.open("MenuScene");
       s.tap("DailyButton");
       s.rt.input().type(kWidestName);
       s.frames(1);
     }, true},
    {"menu, settings with the leaderboard's name", [](Shots& s) {
       s.connect("http://127.0.0.1:9");
       s.open("MenuScene");
       s.tap("SettingsButton");
     }, true},
    {"shop, characters, progress not saved", [](Shots& s) { s.open("KarakterScene"); s.saveFails(); }, true},
    {"run, progress not saved", [](Shots& s) { s.run(); s.saveFails(); }},
    {"game over, progress not saved", [](Shots& s) { s.gameOver(); s.saveFails(); }},
    {"game over, gift chest", [](Shots& s) { s.gameOver(); s.any("HediyePanel")->setActive(true); s.frames(1); }},
    {"game over, gift chest opened", [](Shots& s) {
       s.gameOver();
       s.any("HediyePanel")->setActive(true);
       s.frames(1);
       s.tap("kapaliSandik");
     }},
};

// A screen's size in dp. The tests multiply it by a density, or use it as it is at density 1.
struct Shape {
  float width, height;
};
const Shape kShapes[] = {{360, 640}, {390, 844}, {844, 390}, {800, 450}, {907, 510}, {1280, 720}, {1920, 1080}, {768, 1024}};

// Whether r lies wholly in area. Shared edges count as inside, and kSlack forgives a hundredth of
// a pixel of rounding on each side.
bool inside(const ScreenRect& r, const ScreenRect& area) {
  float e = kSlack;
  return r.corner.x >= area.corner.x - e && r.corner.y >= area.corner.y - e &&
         r.corner.x + r.size.x <= area.corner.x + area.size.x + e && r.corner.y + r.size.y <= area.corner.y + area.size.y + e;
}

// How far apart two rects are (0 when they touch or overlap) and whether they overlap.
float gapBetween(const ScreenRect& a, const ScreenRect& b) {
  // On each axis the distance is the space between the facing edges, or 0 where the spans meet.
  // Rects 3 apart across and 4 apart down are 5 apart, so buttons set diagonally are judged by
  // their nearest corners.
  float dx = std::max({0.0f, b.corner.x - (a.corner.x + a.size.x), a.corner.x - (b.corner.x + b.size.x)});
  float dy = std::max({0.0f, b.corner.y - (a.corner.y + a.size.y), a.corner.y - (b.corner.y + b.size.y)});
  return std::hypot(dx, dy);
}
bool overlap(const ScreenRect& a, const ScreenRect& b) {
  // The width and height of the shared part, negative when the rects are apart on that axis. Both
  // must exceed the slack, so rects that merely share an edge do not overlap.
  float w = std::min(a.corner.x + a.size.x, b.corner.x + b.size.x) - std::max(a.corner.x, b.corner.x);
  float h = std::min(a.corner.y + a.size.y, b.corner.y + b.size.y) - std::max(a.corner.y, b.corner.y);
  return w > kSlack && h > kSlack;
}

// An object counts as within itself, since the walk up the parents starts at o. sitsOver() relies
// on this.
bool within(const GameObject& o, const GameObject& ancestor) {
  for (const GameObject* p = &o; p; p = p->parent()) {
    if (p == &ancestor) return true;
  }
  return false;
}

// What the screen shows at one shape: the active elements in drawing order.
struct Shown {
  // Both are references, so the element list and the layout must outlive this object.
  const std::vector<Component*>& all;
  const UiLayout& layout;
  // Indices into all, in rising order. As the list is in drawing order, a greater index means
  // drawn later, and sitsOver() compares the indices on that ground.
  std::vector<size_t> order;

  Shown(const std::vector<Component*>& elements, const UiLayout& l) : all(elements), layout(l) {
    for (size_t i = 0; i < all.size(); ++i) {
      if (all[i]->isActiveAndEnabled()) order.push_back(i);
    }
  }
  const UiRect& rectOf(const Component& e) const { return placeOf(e)->on(layout.upright()); }
  // Drawn after `below` and on or under `top`: a panel `top` sits on, or a shade over the whole
  // screen, covers `below`.
  bool sitsOver(size_t top, size_t below) const {
    if (within(all[top]->gameObject(), all[below]->gameObject()) || within(all[below]->gameObject(), all[top]->gameObject())) {
      return true;
    }
    for (size_t i : order) {
      if (i <= below || i > top || !dynamic_cast<Image*>(all[i])) continue;
      if (coversScreen(rectOf(*all[i])) || within(all[top]->gameObject(), all[i]->gameObject())) return true;
    }
    return false;
  }
  // Drawn solid: nothing beneath shows through it.
  bool opaque(size_t k) const {
    auto* image = dynamic_cast<const Image*>(all[k]);
    if (!image) return false;
    const SpriteLook* look = gameLooks().sprite(image->sprite);
    return look && look->parts.empty() && look->shape != SpriteShape::Soft && look->color.a * image->color.a >= 0.99f &&
           image->fill >= 1;
  }
  // Drawn after `below` and on or under `top`, an opaque panel covers where the two meet, or one is
  // part of the other (a label on its button, a badge on it).
  bool panelBetween(size_t top, size_t below, const ScreenRect& meet) const {
    if (within(all[top]->gameObject(), all[below]->gameObject()) || within(all[below]->gameObject(), all[top]->gameObject())) {
      return true;
    }
    for (size_t k : order) {
      if (k <= below || k > top || !opaque(k)) continue;
      ScreenRect panel = layout.place(rectOf(*all[k]));
      if (coversScreen(rectOf(*all[k])) || (contains(panel, meet))) return true;
    }
    return false;
  }
  static bool contains(const ScreenRect& outer, const ScreenRect& inner) {
    return inner.corner.x >= outer.corner.x - kSlack && inner.corner.y >= outer.corner.y - kSlack &&
           inner.corner.x + inner.size.x <= outer.corner.x + outer.size.x + kSlack &&
           inner.corner.y + inner.size.y <= outer.corner.y + outer.size.y + kSlack;
  }
  bool pressable(size_t i) const {
    auto* b = dynamic_cast<Button*>(all[i]);
    return b && !coversScreen(rectOf(*b));
  }
  bool developers(size_t i) const {
    auto* l = dynamic_cast<Label*>(all[i]);
    return l && l->developerOnly;
  }
  // The start prompt's words lie over the whole screen, as its press does.
  bool drawnText(size_t i) const {
    auto* l = dynamic_cast<Label*>(all[i]);
    return l && !l->text().empty() && l->color.a > 0 && !l->developerOnly && !coversScreen(rectOf(*l));
  }
};

// The smallest figures one shape met over every screen, for the record.
struct Smallest {
  // The large start values let the first measurement replace them. A figure that is never measured
  // keeps its start value and an empty name.
  float side = 1e9f, gap = 1e9f, text = 1e9f;
  std::string sideOf, gapOf, textOf;
};

std::string named(const Component& e) { return "\"" + e.gameObject().name() + "\""; }

// Where two rects meet.
ScreenRect meeting(const ScreenRect& a, const ScreenRect& b) {
  Vec2 lo = glm::max(a.corner, b.corner), hi = glm::min(a.corner + a.size, b.corner + b.size);
  return ScreenRect{lo, glm::max(hi - lo, Vec2{0, 0})};
}

// A refusal's message lies beside the button it refers to, not over it.
void checkRefusal(Shots& s, const UiLayout& layout, const std::string& where) {
  for (Component* c : s.rt.components()) {
    auto* feedback = dynamic_cast<ActionFeedback*>(c);
    if (!feedback || !feedback->message->gameObject().activeInHierarchy()) continue;
    const Button* refused = feedback->shaking();
    ASSERT_NE(refused, nullptr) << where << "a message with no button it refers to";
    ScreenRect message = layout.place(feedback->message->rect), button = layout.place(refused->rect);
    EXPECT_FALSE(overlap(message, button)) << where << "the message \"" << feedback->message->text() << "\" lies over " << named(*refused);
    EXPECT_LE(gapBetween(message, button), 24 * layout.scale()) << where << "the message stands apart from " << named(*refused);
  }
}

void check(Shots& s, const char* screen, const Viewport& v, const std::string& shape, const FrameBuilder& font, Smallest& least,
           bool strict = false) {
  UiLayout layout(v);
  Shown shown(s.rt.uiElements(), layout);
  float dp = v.density;
  std::string where = shape + ", " + screen + ": ";
  if (const AdOnScreen* ad = s.rt.ads().onScreen()) {
    std::vector<std::pair<const char*, ScreenRect>> buttons = {{"the ad's close button", layout.adCloseButton()}};
    if (ad->asking) buttons = {{"Close anyway", layout.adCloseAnyway()}, {"Keep watching", layout.adKeepWatching()}};
    for (const auto& [name, r] : buttons) {
      EXPECT_GE(std::min(r.size.x, r.size.y) / dp, kMinButtonDp - kSlack) << where << name;
      EXPECT_TRUE(inside(r, layout.safeArea())) << where << name;
      EXPECT_TRUE(inside(r, layout.adQuestion()) || !ad->asking) << where << name << " lies on the question";
    }
    if (ad->asking) {
      EXPECT_GE(gapBetween(buttons[0].second, buttons[1].second) / dp, kMinGapDp - kSlack) << where << "the answers";
    }
    return;
  }
  for (size_t i : shown.order) {
    const Component& e = *shown.all[i];
    const UiRect& rect = shown.rectOf(e);
    ScreenRect r = layout.place(rect);
    if (!coversScreen(rect)) {
      EXPECT_TRUE(inside(r, layout.safeArea())) << where << named(e) << " leaves the safe area";
    }
    if (!coversScreen(rect) && !shown.developers(i)) {
      EXPECT_FALSE(overlap(r, layout.pageCorner())) << where << named(e) << " lies in the page's corner";
    }
    if (auto* l = dynamic_cast<const Label*>(&e); l && !l->text().empty() && l->color.a > 0) {
      float px = font.textPixels(*l, layout, s.rt.textScale());
      float text = px / dp;
      EXPECT_GE(text, kMinTextDp - kSlack) << where << "the text of " << named(e) << " (" << l->shown() << ")";
      // A larger text size grows a text only as far as its box holds it (a text whose own size
      // already stands out of its box, a title's outline, a counter's pop, grows no further).
      Vec2 extent = font.textExtent(l->shown(), px), own = font.textExtent(l->shown(), font.textPixels(*l, layout));
      EXPECT_LE(extent.x, std::max(r.size.x, own.x) + 1) << where << "the text of " << named(e) << " (" << l->shown() << ") leaves its box";
      EXPECT_LE(extent.y, std::max(r.size.y, own.y) + 1) << where << "the text of " << named(e) << " (" << l->shown() << ") leaves its box";
      if (text < least.text) {
        least.text = text;
        least.textOf = named(e) + " on " + screen;
      }
    }
    if (shown.pressable(i)) {
      float side = std::min(r.size.x, r.size.y) / dp;
      EXPECT_GE(side, kMinButtonDp - kSlack) << where << "button " << named(e);
      if (side < least.side) {
        least.side = side;
        least.sideOf = named(e) + " on " + screen;
      }
    }
    for (size_t j : shown.order) {
      if (j <= i) continue;
      const Component& other = *shown.all[j];
      ScreenRect o = layout.place(shown.rectOf(other));
      if (strict ? shown.panelBetween(j, i, meeting(r, o)) : shown.sitsOver(j, i)) continue;
      bool marked = (shown.pressable(i) || shown.drawnText(i)) && (shown.pressable(j) || shown.drawnText(j));
      if (marked) {
        EXPECT_FALSE(overlap(r, o)) << where << named(other) << " lies over " << named(e);
      }
      if (shown.pressable(i) && shown.pressable(j)) {
        float gap = gapBetween(r, o) / dp;
        EXPECT_GE(gap, kMinGapDp - kSlack) << where << "buttons " << named(e) << " and " << named(other);
        if (gap < least.gap) {
          least.gap = gap;
          least.gapOf = named(e) + " and " + named(other) + " on " + screen;
        }
      }
    }
  }
}
// Every text a player reads on the screen, and every button's name a screen reader says, is one of
// the string tables', so it has words in every language: all but numbers, marks (the pause
// button's), the game's name, the characters' and the players' names and developers' logs.
void expectEveryWordInTheTables(Shots& s, const char* screen) {
  Wording english(s.content.strings[0], s.content.strings[0]);
  std::set<std::string> names = {"lanedash", "LANEDASH", "II", kWidestName, std::string(kWidestName) + "_"};
  for (const CharacterDefinition& c : s.content.characters) names.insert(c.name);
  for (Component* e : s.rt.uiElements()) {
    auto* l = dynamic_cast<const Label*>(e);
    if (!l || !l->isActiveAndEnabled() || l->developerOnly) continue;
    const std::string& text = l->text();
    bool words = std::count_if(text.begin(), text.end(), [](char c) { return std::isalpha(static_cast<unsigned char>(c)); }) >= 2;
    if (words && !names.count(text)) {
      EXPECT_TRUE(english.knows(text)) << screen << ": " << named(*l) << " (" << text << ") is in no string table";
    }
  }
  for (Component* e : s.rt.uiElements()) {
    auto* b = dynamic_cast<const Button*>(e);
    const Label* words = b ? b->gameObject().get<Label>() : nullptr;
    if (!b || !b->isActiveAndEnabled() || !b->focusable || (words && !words->text().empty())) continue;
    EXPECT_TRUE(english.knows(spokenName(*b))) << screen << ": the reader's name of " << named(*b) << " (" << spokenName(*b)
                                               << ") is in no string table";
  }
}
}  // namespace

TEST(Layout, EveryScreenFitsFingersAndEyesOnEveryShapeAndDensity) {
  FrameBuilder font(gameLooks());
  std::vector<unsigned char> atlas;
  std::string error;
  ASSERT_TRUE(font.loadFont(atlas, error)) << error;
  std::vector<std::pair<std::string, Smallest>> least;
  for (const Shape& shape : kShapes) {
    for (float density : {1.0f, 2.0f, 3.0f}) {
      char name[80];
      std::snprintf(name, sizeof name, "%gx%g at density %g", shape.width, shape.height, density);
      least.emplace_back(name, Smallest{});
    }
  }
  for (size_t language = 0; language < kLanguages.size(); ++language) {
    for (const State& state : kStates) {
      Shots s;
      showLanguage(s.rt, s.content.strings, language);
      state.reach(s);
      if (std::string_view(state.name).find("ad on screen") != std::string_view::npos) {
        EXPECT_NE(s.rt.ads().onScreen(), nullptr) << state.name;
      }
      if (language == 0) expectEveryWordInTheTables(s, state.name);
      // Every text size on every shape; the smallest shapes at the largest size are the hardest.
      for (float textScale : {1.0f, 1.25f, 1.5f}) {
        s.rt.setTextScale(textScale);
        size_t k = 0;
        for (const Shape& shape : kShapes) {
          for (float density : {1.0f, 2.0f, 3.0f}) {
            Viewport v{{shape.width * density, shape.height * density}, density};
            char name[128];
            std::snprintf(name, sizeof name, "%s in %s at text %g%%", state.name, kLanguages[language].code, textScale * 100);
            check(s, name, v, least[k].first, font, least[k].second, state.strict);
            checkRefusal(s, UiLayout(v), least[k].first + ", " + name + ": ");
            ++k;
          }
        }
      }
    }
  }
  for (const auto& [shape, l] : least) {
    std::printf("%s: smallest button side %.1f dp (%s), closest buttons %.1f dp (%s), smallest text %.1f dp (%s)\n", shape.c_str(),
                l.side, l.sideOf.c_str(), l.gap, l.gapOf.c_str(), l.text, l.textOf.c_str());
  }
}

// A notch and the system's bars: what the layout places stays off them, and the whole-screen
// prompt still takes a finger on them.
TEST(Layout, TheSafeAreaKeepsTheControlsOffANotchAndTheBars) {
  Shots s;
  s.open("Game Play");
  FrameBuilder font(gameLooks());
  std::vector<unsigned char> atlas;
  std::string error;
  ASSERT_TRUE(font.loadFont(atlas, error)) << error;
  struct Case {
    const char* name;
    Viewport v;
  };
  const Case cases[] = {
      {"upright, notch on top, bar below", Viewport{{1170, 2532}, 3, 0, 0, 102, 141}},
      {"sideways, notch on the left", Viewport{{2532, 1170}, 3, 141, 141, 63, 0}},
  };
  for (const Case& c : cases) {
    Smallest least;
    check(s, "run, before the start", c.v, c.name, font, least);
    UiLayout layout(c.v);
    Button* prompt = s.any("tapToStart")->get<Button>();
    EXPECT_EQ(elementAt(s.rt.uiElements(), layout, Vec2{2, 2}), prompt) << c.name << ": a finger on the bar";
  }
}

// The run's camera widens its view on an upright screen: both outer lanes, with a runner's width
// to spare, and the runner from its feet to above its head stay on screen.
TEST(Layout, TheRunShowsTheThreeLanesAndTheRunnerOnEveryShape) {
  Shots s;
  s.run();
  FrameBuilder builder(gameLooks());
  // Taken once for the whole loop: building a view runs no frame, so the runner stays where it is.
  Vec3 runner = PlayerScript::instance->transform().position();
  for (const Shape& shape : kShapes) {
    builder.build(s.rt, static_cast<int>(shape.width), static_cast<int>(shape.height), PointerState{});
    ASSERT_TRUE(builder.view().visible);
    for (Vec3 at : {Vec3{-4, 0, 0}, Vec3{4, 0, 0}, Vec3{-4, 2, 0}, Vec3{4, 2, 0}, Vec3{0, 0, 0}, Vec3{0, 2.5f, 0}}) {
      Vec4 clip = builder.view().viewProj * Vec4(runner + at, 1);
      // A point behind the camera has a negative w, and dividing by it could bring the point back
      // between -1 and 1. So w is checked before the division.
      ASSERT_GT(clip.w, 0);
      // After the division the screen spans -1 to 1 on both axes, whatever its shape.
      Vec2 ndc{clip.x / clip.w, clip.y / clip.w};
      EXPECT_LE(std::abs(ndc.x), 1) << shape.width << "x" << shape.height << " at " << at.x << "," << at.y;
      EXPECT_LE(std::abs(ndc.y), 1) << shape.width << "x" << shape.height << " at " << at.x << "," << at.y;
    }
  }
}

namespace {
// Where a world point is drawn on a screen `size` pixels wide and high (y up), bent as the vertex
// shader bends the world.
Vec2 drawnAt(const SceneView& view, Vec3 w, Vec2 size) {
  float dz = std::max(w.z - view.eye.z, 0.0f);
  Vec4 clip = view.viewProj * Vec4{w.x + view.bend.x * dz * dz, w.y + view.bend.y * dz * dz, w.z, 1};
  Vec2 ndc = Vec2(clip) / clip.w;
  return (ndc * 0.5f + 0.5f) * size;
}

ScreenRect boxAround(const std::vector<Vec2>& points) {
  Vec2 low = points.front(), high = points.front();
  for (Vec2 p : points) {
    low = glm::min(low, p);
    high = glm::max(high, p);
  }
  return ScreenRect{low, high - low};
}

// The runner standing or at the top of a jump, and the track ahead as far as the fog lets it be
// seen, with the trains that stand on it.
ScreenRect runnerBox(const SceneView& view, Vec3 runner, Vec2 size) {
  std::vector<Vec2> points;
  for (float x : {-0.8f, 0.8f}) {
    for (float y : {0.0f, 3.2f}) {
      for (float z : {-0.5f, 0.5f}) points.push_back(drawnAt(view, runner + Vec3{x, y, z}, size));
    }
  }
  return boxAround(points);
}
ScreenRect trackBox(const SceneView& view, Vec3 runner, Vec2 size) {
  constexpr float kTrackEdge = 4.5f, kTrainTop = 4;
  std::vector<Vec2> points;
  for (float ahead = 1; runner.z + ahead - view.eye.z < view.fogRange.y; ahead += 1) {
    for (float x : {-kTrackEdge, kTrackEdge}) {
      for (float y : {0.0f, kTrainTop}) points.push_back(drawnAt(view, Vec3{x, y, runner.z + ahead}, size));
    }
  }
  return boxAround(points);
}
}  // namespace

// The first run's words (the start prompt, the hint) stand in the sky: clear of the runner and of
// the track ahead, on every shape, before the start and while the run has begun.
TEST(Layout, TheFirstRunsWordsStandInTheSkyClearOfTheRunnerAndTheTrack) {
  for (bool started : {false, true}) {
    Shots s;
    started ? s.run() : s.open("Game Play");
    FrameBuilder builder(gameLooks());
    Vec3 runner = PlayerScript::instance->transform().position();
    GameObject& hint = *s.any("MoveHintPanel");
    ASSERT_TRUE(hint.activeInHierarchy()) << "the hint is up in the first run";
    for (const Shape& shape : kShapes) {
      Vec2 size{shape.width, shape.height};
      builder.build(s.rt, static_cast<int>(size.x), static_cast<int>(size.y), PointerState{});
      UiLayout layout(Viewport{size, 1});
      ScreenRect runnerAt = runnerBox(builder.view(), runner, size), trackAt = trackBox(builder.view(), runner, size);
      std::vector<std::pair<const char*, ScreenRect>> words = {{"the hint", layout.place(hint.get<Image>()->rect)}};
      if (!started) words.emplace_back("the start prompt", layout.place(s.any("tapToStart")->get<Label>()->rect));
      for (const auto& [what, at] : words) {
        std::string where = std::to_string(static_cast<int>(size.x)) + "x" + std::to_string(static_cast<int>(size.y)) + ", " + what;
        EXPECT_FALSE(overlap(at, runnerAt)) << where << " lies on the runner";
        EXPECT_FALSE(overlap(at, trackAt)) << where << " lies on the track, whose top is at " << trackAt.corner.y + trackAt.size.y
                                          << " px; the words' bottom is at " << at.corner.y;
      }
    }
  }
}
