// Text is taken only while the panel is open, one character at a time, each one a name may hold.
#include "screens/leaderboard/NameEntry.h"

#include "core/display_name.h"
#include "platform/game_object.h"
#include "platform/input.h"
#include "screens/leaderboard/Leaderboard.h"

namespace {
constexpr const char* kHint = "3 to 16 letters, digits, spaces, - and _";

size_t characters(const std::string& s) {
  size_t n = 0;
  for (char c : s) n += (static_cast<unsigned char>(c) & 0xc0) != 0x80;
  return n;
}

// The first character of `s` from `i` and its length in bytes, as a name's check reads it.
size_t characterLength(const std::string& s, size_t i) {
  size_t n = 1;
  while (i + n < s.size() && (static_cast<unsigned char>(s[i + n]) & 0xc0) == 0x80) ++n;
  return n;
}
}  // namespace

void NameEntry::ask(std::function<void()> then) {
  Leaderboard::nameAsked(profile());
  then_ = std::move(then);
  Open();
}

void NameEntry::Open() {
  text_ = Leaderboard::name(profile());
  hint->setText(kHint);
  panel->setActive(true);
  input().setTextEntry(true);
}

void NameEntry::update() {
  Input& in = input();
  if (!panel->activeSelf()) return;
  in.setTextEntry(true);
  const std::string& typed = in.typed();
  for (size_t i = 0; i < typed.size();) {
    size_t n = characterLength(typed, i);
    std::string one = typed.substr(i, n);
    i += n;
    if (one == "\b") {
      eraseLast();
      continue;
    }
    // A name begins with no space; Keep finds one it ends with.
    bool fits = characters(text_) < static_cast<size_t>(kMaxNameCharacters);
    if (fits && onlyNameCharacters(one) && !(one == " " && text_.empty())) text_ += one;
  }
  field->setText(text_ + "_");
  if (in.keyWentDown(Key::Enter)) Keep();
}

void NameEntry::eraseLast() {
  if (text_.empty()) return;
  size_t last = text_.size() - 1;
  while (last > 0 && (static_cast<unsigned char>(text_[last]) & 0xc0) == 0x80) --last;
  text_.erase(last);
}

void NameEntry::Keep() {
  std::string problem = displayNameProblem(text_);
  if (!problem.empty()) {
    hint->setText(problem);
    return;
  }
  Leaderboard::setName(profile(), text_);
  close();
}

void NameEntry::Cancel() { close(); }

void NameEntry::close() {
  panel->setActive(false);
  input().setTextEntry(false);
  showName();
  if (std::function<void()> then = std::move(then_)) then();
}

void NameEntry::onDisable() { input().setTextEntry(false); }

void NameEntry::onDestroy() { input().setTextEntry(false); }

void NameEntry::showName() {
  if (!settingsName) return;
  std::string name = Leaderboard::name(profile());
  settingsName->setText(name.empty() ? "Choose" : name);
}

void NameEntry::snapshot(FieldWriter& out) const {
  out.field("shown", panel->activeSelf());
  out.field("text", text_);
}
