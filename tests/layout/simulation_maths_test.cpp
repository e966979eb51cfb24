// The simulation turns angles only through the game's own trigonometry (platform/portable_math.h):
// the maths libraries of two builds (glibc natively, musl in the page) may differ in a last bit,
// and one bit is enough for a replay to drift. The files that only draw or sound (meshes, poses,
// effects, sound recipes) and the camera's field of view may use the library.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>

namespace fs = std::filesystem;

TEST(SimulationMaths, TheGameCallsNoLibraryTrigonometry) {
  const std::set<std::string> presentation = {"scenes/RunEffects.cpp", "scenes/figure_pose.cpp", "scenes/mesh_kit.cpp",
                                              "scenes/meshes.cpp",     "scenes/world_meshes.cpp", "scenes/sound_recipes.cpp",
                                              "platform/camera.h",     "platform/portable_math.cpp"};
  const std::regex call(
      R"(\b(std::|glm::)(sin|cos|tan|asin|acos|atan|atan2|exp|exp2|expm1|log|log2|log10|log1p|pow|sinh|cosh|tanh|cbrt|hypot|)"
      R"(angleAxis|eulerAngles|pitch|yaw|roll|slerp|rotate|angle|axis)\s*\()");
  const fs::path src = fs::path(LANEDASH_SOURCE_DIR) / "src";
  int files = 0;
  for (const char* folder : {"platform", "core", "track", "player", "economy", "ads", "screens", "scenes"}) {
    for (const auto& entry : fs::recursive_directory_iterator(src / folder)) {
      std::string name = fs::relative(entry.path(), src).generic_string();
      if (presentation.count(name) || (entry.path().extension() != ".cpp" && entry.path().extension() != ".h")) continue;
      ++files;
      std::ifstream in(entry.path());
      std::string line;
      for (int number = 1; std::getline(in, line); ++number) {
        EXPECT_FALSE(std::regex_search(line, call)) << name << ":" << number << ": " << line;
      }
    }
  }
  EXPECT_GT(files, 0);
}
