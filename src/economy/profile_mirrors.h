// The process-wide mirrors of profile keys: the counters and upgrade levels that components read
// without going to the store. Each is listed once, with its key; the fresh start, the load from
// the profile and the snapshot all walk the one table.
#pragma once

#include <span>
#include <string_view>

class PreferenceStore;

struct ProfileMirror {
  const char* owner;     // the class that keeps it, as the snapshot names it
  const char* name;      // its field in the snapshot
  std::string_view key;  // the profile key it mirrors
  int* value;
  int first;          // its value in a fresh process, before the load
  bool missingKeeps;  // a key never stored leaves it as it is, rather than reading 0
};

std::span<const ProfileMirror> profileMirrors();
// Every mirror at its first value, as a fresh process has it.
void resetProfileMirrors();
// Every mirror read from the store.
void loadProfileMirrors(const PreferenceStore& store);
