// Starting another program from a test, its output kept in a file.
#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/types.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// Starts `args` (the program looked up on PATH unless it is a path) with standard output and
// error into `log`; 0 when it cannot start.
inline pid_t spawnLogged(const std::vector<std::string>& args, const std::string& log) {
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t out;
  posix_spawn_file_actions_init(&out);
  posix_spawn_file_actions_addopen(&out, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_adddup2(&out, 1, 2);
  pid_t pid = 0;
  if (posix_spawnp(&pid, argv[0], &out, nullptr, argv.data(), environ) != 0) pid = 0;
  posix_spawn_file_actions_destroy(&out);
  return pid;
}

// The start of a command line that runs a window build under a virtual X server of its own.
// The X authority file lives in `dir`, the test's own folder: xvfb-run then makes no folder
// of its own, whose removal can fail on a busy machine and turn the game's exit code into
// xvfb-run's. Mesa's modules unload at exit and look like leaks to a sanitizer build.
inline std::string underXvfb(const std::string& dir, int firstDisplay = 99) {
  return "ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -n " + std::to_string(firstDisplay) + " -f " + dir +
         "/Xauthority -s '-screen 0 1280x720x24' ";
}

inline std::string readAll(const std::string& path) {
  std::ifstream in(path);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
