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

inline std::string readAll(const std::string& path) {
  std::ifstream in(path);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
