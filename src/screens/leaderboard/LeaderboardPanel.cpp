// The rows are filled again only when the board changes, not every frame.
#include "screens/leaderboard/LeaderboardPanel.h"

#include <algorithm>
#include <vector>

#include "platform/game_object.h"
#include "platform/runtime.h"
#include "screens/leaderboard/Leaderboard.h"

namespace {
constexpr Vec4 kOwn{1.0f, 0.80f, 0.15f, 1};
constexpr Vec4 kOther{1, 1, 1, 1};
constexpr size_t kOneLine = 42;

// A long line is broken in two at the space nearest its middle, so that it fits an upright panel.
std::string twoLines(std::string line) {
  if (line.size() <= kOneLine) return line;
  // Sizes and positions count bytes. With 50 bytes the middle is 25; spaces at 22 and 27 lie 3 and
  // 2 away, so the break goes at 27. A tie takes the earlier space, and a line without spaces
  // stays whole.
  size_t middle = line.size() / 2, before = line.rfind(' ', middle), after = line.find(' ', middle);
  size_t at = before == std::string::npos ? after : after == std::string::npos || middle - before <= after - middle ? before : after;
  if (at != std::string::npos) line[at] = '\n';
  return line;
}

// A null `run` hides the row and leaves its old text in place. The score keeps the colour it was
// built with.
void fill(LeaderboardPanel::Row& row, const BoardRow* run) {
  for (Label* l : {row.rank, row.name, row.score}) l->gameObject().setActive(run != nullptr);
  if (!run) return;
  row.rank->setText(std::to_string(run->rank) + ".");
  row.name->setText(run->name);
  row.score->setText(std::to_string(run->score));
  for (Label* l : {row.rank, row.name}) l->color = run->own ? kOwn : kOther;
}
}  // namespace

void LeaderboardPanel::Open() {
  panel->setActive(true);
  Leaderboard::show(runtime());
  refresh();
}

void LeaderboardPanel::Close() { panel->setActive(false); }

void LeaderboardPanel::update() {
  // Runs even while the panel is hidden, so a waiting best is still sent; only the refill depends
  // on the panel being open.
  Leaderboard::update(runtime());
  if (panel->activeSelf() && shownVersion_ != Leaderboard::version()) refresh();
}

void LeaderboardPanel::refresh() {
  shownVersion_ = Leaderboard::version();
  status->setText(twoLines(Leaderboard::message(profile())));
  const std::vector<BoardRow>& best = Leaderboard::top();
  for (size_t i = 0; i < top.size(); ++i) fill(top[i], i < best.size() ? &best[i] : nullptr);
  // The player's own row in the middle of the rows around it that are shown.
  const std::vector<BoardRow>& near = Leaderboard::around();
  auto own = std::find_if(near.begin(), near.end(), [](const BoardRow& r) { return r.own; });
  size_t first = 0;
  if (own != near.end() && near.size() > around.size()) {
    size_t at = static_cast<size_t>(own - near.begin());
    // Both bounds keep the window inside `near`, and the first also stops the unsigned subtraction
    // from wrapping. With 7 rows, 5 places and the own row at 5, 5 - 2 = 3 is cut to 7 - 5 = 2,
    // showing rows 2 to 6.
    first = std::min(at > around.size() / 2 ? at - around.size() / 2 : 0, near.size() - around.size());
  }
  for (size_t i = 0; i < around.size(); ++i) fill(around[i], first + i < near.size() ? &near[first + i] : nullptr);
  aroundTitle->gameObject().setActive(!near.empty());
}

void LeaderboardPanel::snapshot(FieldWriter& out) const {
  // Indexed by the state's value, so the order must match `Leaderboard::State`.
  static constexpr const char* kStates[] = {"off", "asking", "shown", "offline", "slow", "garbled", "busy", "refused"};
  out.field("state", kStates[static_cast<int>(Leaderboard::state())]);
  out.field("shown", panel->activeSelf());
  out.field("rank", Leaderboard::ownRank());
  out.field("status", status->text());
}
