// Settings: their keys, defaults and bounds, and the panel's steps.
#include "screens/settings/Settings.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <iterator>
#include <utility>

#include "core/Game.h"
#include "core/GameManager.h"
#include "core/wording.h"
#include "platform/app_services.h"
#include "platform/game_object.h"
#include "platform/preference_store.h"
#include "platform/runtime.h"

// Keeps the player's settings in one shared object, described by constant tables: a row joins a
// profile key, a field or keyboard action, and the panel's texts and operation names. load() fills
// the object from the profile, and save() writes back what differs. A button on the panel runs an
// operation built from its row, which edits the object. Such an edit then goes through changed(),
// which saves the profile, hands volume, bindings and text scale to the runtime, and redraws.
// loadSettings() must run before the panel's edits, since it also records the platform's defaults
// that save() compares with.
GameSettings GameSettings::current;

namespace {
constexpr std::string_view kReducedMotionKey = "Settings/ReducedMotion";
constexpr std::string_view kHapticsKey = "Settings/Haptics";
constexpr int kPulseMilliseconds = 40;

// A field of GameSettings and its name, the name written once.
#define FIELD(name) &GameSettings::name, #name

// The order of rows is shared: the screen makes its labels by walking this table, and show() and
// the operations reach a row by the same index. A row moved here moves its label with it.
constexpr VolumeSetting kVolumes[] = {
    {"Settings/MasterVolume", FIELD(masterVolume), "MasterVolume", "Master volume", "MasterDown", "MasterUp"},
    {"Settings/MusicVolume", FIELD(musicVolume), "MusicVolume", "Music", "MusicDown", "MusicUp"},
    {"Settings/EffectsVolume", FIELD(effectsVolume), "EffectsVolume", "Effects", "EffectsDown", "EffectsUp"},
};

// Turning the hint on shows it again from the start, as to a new player.
void hintFromTheStart(GameSettings& s) {
  // hintShown() is false once movesMade equals kAllMoves, so without the reset a player who had
  // made all four moves would turn the hint on and see nothing.
  if (s.controlsHint) s.movesMade = 0;
}

// Assist mode turned on during a run makes it an assist run; turned off, the run stays one.
void assistIntoTheRun(GameSettings& s) {
  if (s.assist && GameManager::instance && Game::gameState == GameState::Playing) GameManager::instance->assisted = true;
}

// The fields go by position, so a row that has its own off and on words but no further effect must
// give nullptr for `toggled` first.
constexpr SwitchSetting kSwitches[] = {
    {"Settings/Mute", FIELD(muted), "Mute", "Mute", "ToggleMute"},
    {kReducedMotionKey, FIELD(reducedMotion), "ReducedMotion", "Reduced motion", "ToggleReducedMotion"},
    {"Settings/ControlsHint", FIELD(controlsHint), "ControlsHint", "Controls hint", "ToggleControlsHint", hintFromTheStart},
    {"Settings/SwipeOnMove", FIELD(swipeOnMove), "SwipeOnMove", "Swipe response", "ToggleSwipeOnMove", nullptr, "On lift",
     "As soon as it moves"},
    {kHapticsKey, FIELD(haptics), "Haptics", "Vibration", "ToggleHaptics"},
    {"Settings/Assist", FIELD(assist), "Assist", "Assist mode", "ToggleAssist", assistIntoTheRun},
};
// A named array, because the row below holds only a span of it. The first value is the default
// load() uses for an absent key, so it must agree with the initialiser of GameSettings::textSize.
constexpr int kTextSizes[] = {100, 125, 150};
constexpr ChoiceSetting kChoices[] = {
    {"Settings/TextSize", FIELD(textSize), kTextSizes, "TextSize", "Text size", "NextTextSize"},
};
#undef FIELD

constexpr KeySetting kKeys[] = {
    {"Settings/KeyJump", KeyAction::Jump, "KeyJump", "Jump", "ChooseKeyJump"},
    {"Settings/KeyRoll", KeyAction::Roll, "KeyRoll", "Roll", "ChooseKeyRoll"},
    {"Settings/KeyLeft", KeyAction::Left, "KeyLeft", "Left", "ChooseKeyLeft"},
    {"Settings/KeyRight", KeyAction::Right, "KeyRight", "Right", "ChooseKeyRight"},
    {"Settings/KeyPause", KeyAction::Pause, "KeyPause", "Pause", "ChooseKeyPause"},
    {"Settings/KeyBack", KeyAction::Back, "KeyBack", "Back", "ChooseKeyBack"},
    {"Settings/KeyPress", KeyAction::Press, "KeyPress", "Press", "ChooseKeyPress"},
};
static_assert(std::size(kKeys) == KeyBindings::kActions, "every keyboard action has its row");

// Run by the compiler through the assertion below. A new table needs its own loop here, or its
// keys go unchecked.
constexpr bool underThePrefix() {
  for (const VolumeSetting& v : kVolumes) {
    if (!ProfileKeys::under(ProfileKeys::SettingsPrefix, v.key)) return false;
  }
  for (const SwitchSetting& s : kSwitches) {
    if (!ProfileKeys::under(ProfileKeys::SettingsPrefix, s.key)) return false;
  }
  for (const KeySetting& k : kKeys) {
    if (!ProfileKeys::under(ProfileKeys::SettingsPrefix, k.key)) return false;
  }
  for (const ChoiceSetting& c : kChoices) {
    if (!ProfileKeys::under(ProfileKeys::SettingsPrefix, c.key)) return false;
  }
  return ProfileKeys::under(ProfileKeys::SettingsPrefix, kMovesMadeKey);
}
static_assert(underThePrefix(), "every setting's key is under the settings' prefix");

// A stored 250 comes back as 100 and -5 as 0. A value between steps, such as 95, is kept as it is.
int percent(const PreferenceStore& store, std::string_view key, int fallback) {
  return std::clamp(store.getInt(key, fallback), 0, 100);
}
bool flag(const PreferenceStore& store, std::string_view key, bool fallback) { return store.getInt(key, fallback ? 1 : 0) != 0; }

// One of the choice's values; anything else (a tampered profile) is its default.
int choice(const PreferenceStore& store, const ChoiceSetting& c) {
  int v = store.getInt(c.key, c.values.front());
  return std::find(c.values.begin(), c.values.end(), v) != c.values.end() ? v : c.values.front();
}

// Writes only a value that differs from what the profile holds (or its default, when absent).
void keep(PreferenceStore& store, std::string_view key, int value, int fallback) {
  // An untouched setting stays absent from the profile and so goes on following its default, which
  // platformChosen() relies on. Once a key is there it is kept up to date: mute turned on writes
  // 1, and turned off again writes 0, though 0 is the default.
  if (store.getInt(key, fallback) != value) store.setInt(key, value);
}

void showPercent(Label* label, int value) {
  char text[8];
  std::snprintf(text, sizeof text, "%d%%", value);
  label->setText(text);
}
void showFlag(Label* label, const SwitchSetting& setting, bool on) {
  label->setText(on ? setting.onWord : setting.offWord);
  // A switch's label sits on the same object as its button, so the button is found through the
  // label.
  if (auto* button = label->gameObject().get<Button>()) button->switchedOn = on;
}

// The panel's operations, each reaching its row of a table by its place there.
template <size_t I>
void stepDown(Component& panel) {
  // An operation is a plain function with no room for a row, so each row gets its own instance
  // with the index built in. The cast holds because these operations are listed only by
  // SettingsPanel.
  static_cast<SettingsPanel&>(panel).stepVolume(kVolumes[I], -1);
}
template <size_t I>
void stepUp(Component& panel) {
  static_cast<SettingsPanel&>(panel).stepVolume(kVolumes[I], 1);
}
template <size_t I>
void flip(Component& panel) {
  static_cast<SettingsPanel&>(panel).toggle(kSwitches[I]);
}

template <size_t I>
void nextChoice(Component& panel) {
  static_cast<SettingsPanel&>(panel).stepChoice(kChoices[I]);
}
template <size_t I>
void choose(Component& panel) {
  static_cast<SettingsPanel&>(panel).chooseKey(kKeys[I]);
}

// The index sequences carry no data; they only let the compiler deduce the four packs that are
// expanded over the tables.
template <size_t... V, size_t... S, size_t... C, size_t... K>
constexpr auto operationsOf(std::index_sequence<V...>, std::index_sequence<S...>, std::index_sequence<C...>, std::index_sequence<K...>) {
  using Self = SettingsPanel;
  // The 5 counts the operations named by hand, and each volume gives two, down and up: 5 + 2 * 3 +
  // 6 + 1 + 7 = 25. Another operation named by hand must raise the 5, or the initialisers no
  // longer fit the array.
  return std::array<Operation, 5 + 2 * sizeof...(V) + sizeof...(S) + sizeof...(C) + sizeof...(K)>{
      LANEDASH_OPERATION(Open), LANEDASH_OPERATION(Close), LANEDASH_OPERATION(NextPage), LANEDASH_OPERATION(PreviousPage), LANEDASH_OPERATION(NextLanguage),
      Operation{kVolumes[V].down, &stepDown<V>}..., Operation{kVolumes[V].up, &stepUp<V>}...,
      Operation{kSwitches[S].toggle, &flip<S>}..., Operation{kChoices[C].next, &nextChoice<C>}...,
      Operation{kKeys[K].choose, &choose<K>}...};
}
constexpr auto kOperations = operationsOf(std::make_index_sequence<std::size(kVolumes)>(), std::make_index_sequence<std::size(kSwitches)>(),
                                          std::make_index_sequence<std::size(kChoices)>(), std::make_index_sequence<std::size(kKeys)>());
}  // namespace

std::span<const VolumeSetting> volumeSettings() { return kVolumes; }
std::span<const SwitchSetting> switchSettings() { return kSwitches; }
std::span<const ChoiceSetting> choiceSettings() { return kChoices; }
std::span<const KeySetting> keySettings() { return kKeys; }

namespace {
// The defaults, the platform's preferences among them.
GameSettings defaultsOf(const GameSettings& s) {
  // The remaining fields take their initialisers from the struct, so a new setting needs a line
  // here only if its default comes from the platform.
  GameSettings d;
  d.reducedMotion = s.reducedMotionByDefault;
  d.haptics = s.hapticsByDefault;
  return d;
}
}  // namespace

void GameSettings::load(const PreferenceStore& store, bool platformPrefersReducedMotion, bool platformVibrates) {
  // Both are set before defaultsOf() reads them, and they stay in the object because save() and
  // platformChosen() need the same defaults later.
  reducedMotionByDefault = platformPrefersReducedMotion;
  hapticsByDefault = platformVibrates;
  const GameSettings defaults = defaultsOf(*this);
  for (const VolumeSetting& v : kVolumes) this->*v.percent = percent(store, v.key, defaults.*v.percent);
  for (const SwitchSetting& s : kSwitches) this->*s.on = flag(store, s.key, defaults.*s.on);
  for (const ChoiceSetting& c : kChoices) this->*c.value = choice(store, c);
  // Bound one by one, each swapping with the one it meets: a tampered profile with a key twice,
  // or a key that takes no binding, still leaves every action a key of its own.
  keys = defaults.keys;
  // With no key stored twice, a later row asks for a key no earlier row holds, so each action ends
  // with its own. If Jump and Roll both store the same key, Roll, the later row, gets it and Jump
  // takes the one Roll had.
  for (const KeySetting& k : kKeys) {
    int stored = store.getInt(k.key, static_cast<int>(defaults.keys.key(k.action)));
    // The range is checked before the cast; a number outside it leaves the action with the key it
    // has at that point.
    if (stored >= 0 && stored < static_cast<int>(Key::Count)) keys.bind(k.action, static_cast<Key>(stored));
  }
  // Stray bits are dropped because hintShown() compares for equality: 31 becomes 15, all moves
  // made, where an unmasked 31 would keep the hint on for good.
  movesMade = store.getInt(kMovesMadeKey, 0) & kAllMoves;
}

// The fallbacks must be the ones load() uses. With others, a value equal to the wrong fallback
// would go unwritten and load as something else.
void GameSettings::save(PreferenceStore& store) const {
  const GameSettings d = defaultsOf(*this);
  for (const VolumeSetting& v : kVolumes) keep(store, v.key, this->*v.percent, d.*v.percent);
  for (const SwitchSetting& s : kSwitches) keep(store, s.key, this->*s.on, d.*s.on);
  for (const ChoiceSetting& c : kChoices) keep(store, c.key, this->*c.value, c.values.front());
  for (const KeySetting& k : kKeys) keep(store, k.key, static_cast<int>(keys.key(k.action)), static_cast<int>(d.keys.key(k.action)));
  keep(store, kMovesMadeKey, movesMade, d.movesMade);
}

std::vector<std::pair<std::string_view, int>> GameSettings::platformChosen(const PreferenceStore& store) const {
  std::vector<std::pair<std::string_view, int>> chosen;
  // Only a default that is on needs a line, since an absent key already gives off where the
  // platform has no preference.
  if (reducedMotionByDefault && !store.hasKey(kReducedMotionKey)) chosen.emplace_back(kReducedMotionKey, 1);
  if (hapticsByDefault && !store.hasKey(kHapticsKey)) chosen.emplace_back(kHapticsKey, 1);
  return chosen;
}

SoundVolume GameSettings::volume() const {
  // Percent becomes a fraction, 70 giving 0.7. Mute travels apart from the volumes, so unmuting
  // brings back the levels as they were.
  return {masterVolume / 100.0f, musicVolume / 100.0f, effectsVolume / 100.0f, muted};
}

void loadSettings(Runtime& rt) {
  const AppServices* platform = rt.appServices();
  // With no front end attached `platform` is null, and both preferences count as off.
  GameSettings::current.load(rt.store(), platform && platform->prefersReducedMotion(), platform && platform->vibrates());
  rt.setSoundVolume(GameSettings::current.volume());
  rt.input().bindings = GameSettings::current.keys;
  rt.setTextScale(static_cast<float>(GameSettings::current.textSize) / 100);
}

void hapticPulse(AppServices* platform) {
  if (platform && GameSettings::current.haptics) platform->vibrate(kPulseMilliseconds);
}

std::span<const Operation> SettingsPanel::operations() const { return kOperations; }

void SettingsPanel::snapshot(FieldWriter& out) const {
  const GameSettings& s = GameSettings::current;
  for (const VolumeSetting& v : kVolumes) out.field(v.field, s.*v.percent);
  for (const SwitchSetting& w : kSwitches) out.field(w.field, s.*w.on);
  for (const ChoiceSetting& c : kChoices) out.field(c.field, s.*c.value);
  // A key row has no field name of its own, so the snapshot uses the row's name.
  for (const KeySetting& k : kKeys) out.field(k.name, keyName(s.keys.key(k.action)));
  out.field("page", page_ + 1);
  out.field("choosingKey", choosing_ != nullptr);
}

// The panel opens on its first page.
void SettingsPanel::Open() {
  // Turned first, which also redraws the labels, so the panel appears with its present values.
  turnTo(0);
  panel->setActive(true);
}

void SettingsPanel::turnTo(int page) {
  // The size is made signed before the subtraction, so that no pages gives -1, raised to 0, and
  // not a huge unsigned number. With three pages, NextPage on the last asks for 3 and stays at 2.
  page_ = std::clamp(page, 0, std::max(0, static_cast<int>(pages.size()) - 1));
  show();
}

void SettingsPanel::Close() {
  stopChoosing();
  panel->setActive(false);
}

void SettingsPanel::stepVolume(const VolumeSetting& setting, int direction) {
  int& value = GameSettings::current.*setting.percent;
  // The clamp also catches values between steps: 95 goes up to 100, and 5 goes down to 0.
  value = std::clamp(value + direction * GameSettings::kVolumeStep, 0, 100);
  changed();
}

void SettingsPanel::chooseKey(const KeySetting& setting) {
  // The row's address is kept and later compared with the table's own rows in show(), so `setting`
  // must be a row of kKeys and not a copy. Choosing another row while one waits moves the wait to
  // it.
  choosing_ = &setting;
  input().chooseKey(true);
  show();
}

void SettingsPanel::stopChoosing() {
  choosing_ = nullptr;
  input().chooseKey(false);
}

void SettingsPanel::update() {
  Key key;
  // The chosen key is asked for first, so it is taken even when no row waits for it. `key` is read
  // only after the call has returned true.
  if (!input().takeChosenKey(key) || !choosing_) return;
  // The row is held here because stopChoosing() clears choosing_.
  const KeySetting& setting = *choosing_;
  stopChoosing();
  GameSettings::current.keys.bind(setting.action, key);
  // Called even if the key took no binding, so that the row shows its key's name again in place of
  // the prompt.
  changed();
}

void SettingsPanel::stepChoice(const ChoiceSetting& setting) {
  int& value = GameSettings::current.*setting.value;
  auto at = std::find(setting.values.begin(), setting.values.end(), value);
  // 100 goes to 125, 125 to 150, and 150 back to 100; a value not in the list goes to the first.
  // The test for the end comes before `at + 1`, which must not be formed from the end.
  value = at == setting.values.end() || at + 1 == setting.values.end() ? setting.values.front() : *(at + 1);
  changed();
}

void SettingsPanel::toggle(const SwitchSetting& setting) {
  GameSettings& s = GameSettings::current;
  s.*setting.on = !(s.*setting.on);
  // Runs after the flip, since the hooks read the new state, and before changed(), so that what
  // they alter in the settings is saved with it.
  if (setting.toggled) setting.toggled(s);
  changed();
}

void SettingsPanel::NextLanguage() {
  // The language is no field of GameSettings, so this redraws without going through changed().
  chooseNextLanguage(runtime());
  show();
}

void SettingsPanel::changed() {
  GameSettings::current.save(profile());
  setSoundVolume(GameSettings::current.volume());
  // The input holds its own bindings, as the runtime does its text scale, so both are given again
  // after an edit; otherwise the new values would wait for the next loadSettings().
  input().bindings = GameSettings::current.keys;
  runtime().setTextScale(static_cast<float>(GameSettings::current.textSize) / 100);
  show();
}

void SettingsPanel::show() {
  for (size_t i = 0; i < pages.size(); ++i) pages[i]->setActive(static_cast<int>(i) == page_);
  // Both step buttons must be set before the first call, which start() makes; only the language
  // label may be null.
  previousPage->interactable = page_ > 0;
  nextPage->interactable = page_ + 1 < static_cast<int>(pages.size());
  const GameSettings& s = GameSettings::current;
  // The loops run over the labels made, each matched to the table's row of the same index, so
  // labels must be added in table order.
  for (size_t i = 0; i < volumeTexts.size(); ++i) showPercent(volumeTexts[i], s.*kVolumes[i].percent);
  for (size_t i = 0; i < switchTexts.size(); ++i) showFlag(switchTexts[i], kSwitches[i], s.*kSwitches[i].on);
  for (size_t i = 0; i < choiceTexts.size(); ++i) showPercent(choiceTexts[i], s.*kChoices[i].value);
  for (size_t i = 0; i < keyTexts.size(); ++i) keyTexts[i]->setText(choosing_ == &kKeys[i] ? "Press a key" : keyName(s.keys.key(kKeys[i].action)));
  if (languageText) languageText->setText(languageName(shownLanguage()));
}
