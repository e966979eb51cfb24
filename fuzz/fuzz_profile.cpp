// Profile files: whatever bytes are on disk, opening gives a working store (a broken file is set
// aside and a fresh profile starts) and never crashes.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/preference_store.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string dir = [] {
    std::string d = std::filesystem::temp_directory_path() / ("lanedash-fuzz-" + std::to_string(getpid()));
    std::filesystem::create_directories(d);
    return d;
  }();
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  std::string path = dir + "/profile.db";
  if (std::FILE* f = std::fopen(path.c_str(), "wb")) {
    std::fwrite(data, 1, size, f);
    std::fclose(f);
  }
  StoreOpenResult opened = openSqliteStore(path, [](const std::string&) {});
  if (!opened.store) __builtin_trap();
  opened.store->setInt("Coins", 7);
  if (opened.store->getInt("Coins") != 7) __builtin_trap();
  return 0;
}
