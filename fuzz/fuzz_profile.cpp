// Profile files: whatever bytes are on disk (a file, and after the mark "LANEDASH-WAL" its -wal),
// opening never crashes; it uses the file, or keeps it aside exactly as it was and starts a fresh
// profile, or refuses with a message and leaves it as it was.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "platform/preference_store.h"
#include "stores/sqlite/sqlite_store.h"

namespace {
namespace fs = std::filesystem;

void writeFile(const std::string& path, std::string_view bytes) {
  if (std::FILE* f = std::fopen(path.c_str(), "wb")) {
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
  }
}

std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string dir = fs::temp_directory_path() / ("lanedash-fuzz-" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  std::string_view input(reinterpret_cast<const char*>(data), size);
  size_t mark = input.find("LANEDASH-WAL");
  std::string_view file = input.substr(0, mark);
  std::string path = dir + "/profile.db";
  writeFile(path, file);
  if (mark != std::string_view::npos) writeFile(path + "-wal", input.substr(mark + 12));

  StoreOpenResult opened = openSqliteStore(path, [](const std::string& w) {
    if (w.empty()) __builtin_trap();
  });
  std::string kept;
  for (const auto& e : fs::directory_iterator(dir)) {
    std::string name = e.path().filename().string();
    if (name.find(".corrupt-") != std::string::npos && !name.ends_with("-wal") && !name.ends_with("-shm")) kept = e.path();
  }
  if (!kept.empty() && readFile(kept) != file) __builtin_trap();
  if (!opened.store) {
    if (opened.error.empty() || !kept.empty()) __builtin_trap();
    return 0;
  }
  opened.store->setInt("Coins", 7);
  if (opened.store->getInt("Coins") != 7) __builtin_trap();
  return 0;
}
