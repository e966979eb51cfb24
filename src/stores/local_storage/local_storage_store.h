// The browser's profile: the page's local storage, one item per key under "lanedash.", written at
// each set-int (local storage writes are synchronous), a batch of several all or none. A value that
// is not a 32-bit integer reads as absent with a warning, as on the desktop; a key that is not text
// (a NUL, half of a surrogate pair) is skipped with a warning that names it escaped.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/preference_store.h"

std::unique_ptr<PreferenceStore> openLocalStorageStore(const std::function<void(const std::string&)>& warn);

// Runs `start` once this page holds the profile (a Web Lock held while the page lives; where a page
// has none, as over plain http, a beat in local storage that a closed or killed tab stops renewing).
// While another tab or window of the game on the same origin holds it, this page says the game is
// open elsewhere and never starts, so it cannot write over that game's totals. A page that finds
// its profile taken over (it was frozen in the background meanwhile) runs `stop`, writes no more
// and says so.
void whenProfileIsFree(void (*start)(), void (*stop)());

// Whether `text` is a whole decimal number in the 32-bit range; `value` holds it when it is.
bool parseStoredInt(const std::string& text, int& value);
