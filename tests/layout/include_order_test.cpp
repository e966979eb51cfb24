// The folders of src/ include each other in one declared order: the runtime includes no game or
// front-end folder, the game's folders include only the runtime and the game folders before them,
// and no game folder reaches the front end or a system GL, GLFW, OpenAL or SQLite header. The
// include roots of the libraries stop most such includes at compile time; system headers sit on
// every include path, so this test is what guards them.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {
// The game's folders, lowest first: each may include the runtime and the folders before it.
const std::vector<std::string> kGameOrder = {"core", "assets", "track", "player", "economy", "ads", "screens", "effects", "scenes"};

const std::regex kProjectInclude(R"(^\s*#\s*include\s+"([^"]+)\")");
const std::regex kSystemInclude(R"(^\s*#\s*include\s+<([^>]+)>)");

struct Include {
  std::string file;    // relative to src/
  std::string target;  // as written
  bool system;
};

std::vector<Include> includesUnder(const fs::path& src) {
  std::vector<Include> out;
  for (const auto& entry : fs::recursive_directory_iterator(src)) {
    std::string ext = entry.path().extension().string();
    if (ext != ".h" && ext != ".cpp") continue;
    std::ifstream in(entry.path());
    std::string line, file = fs::relative(entry.path(), src).generic_string();
    std::smatch m;
    while (std::getline(in, line)) {
      if (std::regex_search(line, m, kProjectInclude)) out.push_back({file, m[1], false});
      if (std::regex_search(line, m, kSystemInclude)) out.push_back({file, m[1], true});
    }
  }
  return out;
}

std::string folderOf(const std::string& path) { return path.substr(0, path.find('/')); }

int rank(const std::string& folder) {
  auto at = std::find(kGameOrder.begin(), kGameOrder.end(), folder);
  return at == kGameOrder.end() ? -1 : static_cast<int>(at - kGameOrder.begin());
}

bool platformHeader(const std::string& target) {
  for (const char* prefix : {"GL", "GLES", "GLFW/", "AL/", "EGL/", "emscripten"}) {
    if (target.rfind(prefix, 0) == 0) return true;
  }
  return target == "sqlite3.h";
}

const std::vector<Include>& sources() {
  static const std::vector<Include> all = includesUnder(fs::path(LANEDASH_SOURCE_DIR) / "src");
  return all;
}
}  // namespace

TEST(IncludeOrder, TheRuntimeIncludesNoGameNorFrontEndFolder) {
  ASSERT_FALSE(sources().empty());
  for (const Include& i : sources()) {
    if (folderOf(i.file) != "platform" || i.system) continue;
    EXPECT_EQ(folderOf(i.target), "platform") << i.file << " includes " << i.target;
  }
}

TEST(IncludeOrder, GameFoldersIncludeOnlyTheRuntimeAndTheFoldersBeforeThem) {
  for (const Include& i : sources()) {
    int from = rank(folderOf(i.file));
    if (from < 0) continue;
    if (i.system) {
      EXPECT_FALSE(platformHeader(i.target)) << i.file << " includes <" << i.target << ">";
      continue;
    }
    std::string to = folderOf(i.target);
    if (to == "platform") continue;
    EXPECT_GE(rank(to), 0) << i.file << " includes " << i.target << ", outside the game and the runtime";
    EXPECT_LE(rank(to), from) << "against the order: " << i.file << " -> " << i.target;
  }
}
