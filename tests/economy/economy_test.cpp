// Counters, the credit protocol's bounds, the upgrade levels, and the load of every mirror at start.
#include <climits>

#include "economy/SeviyeKontrol.h"
#include "economy/counters.h"
#include "economy/credit.h"
#include "game_fixture.h"

namespace {
// Checks that gold, counters and upgrade levels agree in three places: the stored keys, the static
// mirrors and the menu's labels. The menu tests fill the store, press the shop's buttons and
// compare the three, stepping frames where a label follows later than the purchase. The credit
// arithmetic is checked alone at its bounds. The last test builds its own runtime to see the
// mirrors before a scene opens.
struct Menu : GameFixture {
  // The menu with its shop open on the upgrades.
  void openMenu() {
    open("MenuScene");
    frames(1);
    press("ShopButton");
  }
  // A label that is not shown reads "(hidden)".
  std::string label(const std::string& name) { return shown(name) ? text(name) : "(hidden)"; }
  void setGold(int gold) {
    store.setInt("Coins", gold);
    // The store is written first, then the static total is brought in line with it; the checks on
    // ToplamAltin::coins rely on this order.
    ToplamAltin::UpdateCoins();
  }
};
}  // namespace

TEST(Credit, SaturatesAtTheLargestTotalAndNeverGoesBelowZero) {
  struct Case {
    int total, change, want;
  };
  // INT_MAX - 1 plus 500 would overflow an int, so INT_MAX is wanted; 499 - 500 would be -1, so 0
  // is wanted.
  const Case cases[] = {{100, 500, 600},  {INT_MAX - 1, 500, INT_MAX}, {INT_MAX, 1, INT_MAX},
                        {500, -500, 0},   {499, -500, 0},              {0, -1, 0}};
  for (Case c : cases) EXPECT_EQ(creditTotal(c.total, c.change), c.want) << c.total << " + " << c.change;
  EXPECT_EQ(debitTotal(750, 500), 250);
}

TEST_F(Menu, CountersShowTheirTotalsWithALeadingSpace) {
  store.setInt("Coins", 1250);
  store.setInt("Best Score", 57);
  OrbController::toplamOrb = 5;
  openMenu();
  EXPECT_EQ(label("toplamAltinText"), " 1250");
  EXPECT_EQ(label("elmaslarText"), " 0");
  EXPECT_EQ(label("orbText"), " 0") << "the starting 5 gives way to the stored 0";
  EXPECT_EQ(label("highScoreText"), "High Score : 57");
  store.setInt("Best Score", 60);
  frames(1);
  EXPECT_EQ(label("highScoreText"), "High Score : 60") << "the best-score label reads the store every frame";
}

TEST_F(Menu, UpgradesFromEightToEighteen) {
  openMenu();
  EXPECT_EQ(store.getInt("JtPckS"), 8) << "written by the level component's first frame";
  EXPECT_EQ(store.getInt("MgnSv"), 8);
  EXPECT_EQ(label("JetPack fiyatText"), "500");
  struct Step {
    int price;
    int levelAfter;
    const char* nextLabel;
  };
  // A purchase adds 2 to the level, so five of them go from 8 to 18. nextLabel is the price of the
  // step after, and past 7500 there is none, so the label hides.
  const Step steps[] = {{500, 10, "750"}, {750, 12, "2000"}, {2000, 14, "5000"}, {5000, 16, "7500"}, {7500, 18, "(hidden)"}};
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(steps[i].price);
    setGold(steps[i].price - 1);
    press("JetPack Button");
    frames(1);
    EXPECT_EQ(ToplamAltin::coins, steps[i].price - 1) << "one short: nothing";
    EXPECT_EQ(JetPackSeviyeKontrol::jetPacksev, steps[i].levelAfter - 2);
    // With exactly the price in hand the purchase must go through and leave 0, which shows both
    // that the bound is inclusive and that the full price is taken.
    setGold(steps[i].price);
    press("JetPack Button");
    EXPECT_EQ(ToplamAltin::coins, 0);
    EXPECT_EQ(store.getInt("Coins"), 0);
    EXPECT_EQ(JetPackSeviyeKontrol::jetPacksev, steps[i].levelAfter);
    EXPECT_EQ(store.getInt("JtPckS"), steps[i].levelAfter);
    EXPECT_TRUE(shown("JetPack resim" + std::to_string(i + 1))) << "the image shows at once";
    frames(1);
    EXPECT_EQ(label("JetPack fiyatText"), steps[i].nextLabel) << "the price follows 0.01 s later";
  }
  // Far more than the highest price, so a lack of gold cannot be why nothing is bought.
  setGold(100000);
  press("JetPack Button");
  EXPECT_EQ(ToplamAltin::coins, 100000) << "18 is the last level";
  EXPECT_EQ(MagnetSeviyeKontrol::magnetsev, 8) << "the magnet's level is its own";
  EXPECT_EQ(store.getInt("MgnSv"), 8);
}

TEST_F(Menu, APausedClockHoldsThePriceButNotThePurchase) {
  openMenu();
  setGold(500);
  rt.setTimeScale(0);
  press("Magnet Button");
  frames(10);
  EXPECT_EQ(MagnetSeviyeKontrol::magnetsev, 10);
  EXPECT_TRUE(shown("Magnet resim1"));
  EXPECT_EQ(label("Magnet fiyatText"), "500");
  rt.setTimeScale(1);
  frames(1);
  EXPECT_EQ(label("Magnet fiyatText"), "750");
}

TEST(StartupLoad, EveryMirrorIsLoadedBeforeAnySceneRuns) {
  // Statics outlive a test; without the reset, values from an earlier one could pass for loaded
  // ones.
  resetGameStatics();
  MemoryStore store;
  store.setInt("Coins", 300);
  store.setInt("Elmas", 7);
  store.setInt("ToplamOrb", 2);
  store.setInt("Best Score", 900);
  store.setInt("JtPckS", 14);
  Runtime rt(store, 1);
  GameContent content;
  std::string error;
  ASSERT_TRUE(loadGameContent({}, content, error));
  // No scene is opened and no frame stepped after this call, so the mirrors must be filled by the
  // time it returns.
  installGame(rt, content);
  EXPECT_EQ(ToplamAltin::coins, 300);
  EXPECT_EQ(ElmasControl::elmas, 7);
  EXPECT_EQ(OrbController::toplamOrb, 2);
  EXPECT_EQ(Game::bestScore, 900);
  EXPECT_EQ(JetPackSeviyeKontrol::jetPacksev, 14);
  EXPECT_EQ(MagnetSeviyeKontrol::magnetsev, 8) << "an unstored level stays at the first";
  EXPECT_FALSE(store.hasKey("MgnSv")) << "loading writes nothing";
}
