// lanedash-server as a process of its own, on a free port of loopback, for the tests and the load
// measurement: it is stopped (or killed) with the object.
#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

// What a shell command prints on its standard output.
inline std::string run(const std::string& command) {
  std::string out;
  FILE* p = popen(command.c_str(), "r");
  char buf[4096];
  while (size_t n = std::fread(buf, 1, sizeof buf, p)) out.append(buf, n);
  pclose(p);
  return out;
}

class ServerRun {
 public:
  // `binary` with --port 0 --db `db`, then `extra`; port() is -1 when it did not start.
  ServerRun(const std::string& binary, const std::string& db, const std::vector<std::string>& extra = {}) {
    int out[2];
    if (pipe(out) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      dup2(out[1], 1);
      close(out[0]);
      std::vector<std::string> args = {binary, "--port", "0", "--db", db};
      args.insert(args.end(), extra.begin(), extra.end());
      std::vector<char*> argv;
      for (std::string& a : args) argv.push_back(a.data());
      argv.push_back(nullptr);
      execv(argv[0], argv.data());
      _exit(127);
    }
    close(out[1]);
    // "lanedash-server: the daily leaderboard on http://127.0.0.1:PORT/ (...)"
    char c = 0;
    while (read(out[0], &c, 1) == 1 && c != '\n') firstLine_ += c;
    close(out[0]);
    size_t at = firstLine_.find("127.0.0.1:");
    port_ = at == std::string::npos ? -1 : std::atoi(firstLine_.c_str() + at + 10);
  }
  ~ServerRun() { stop(SIGTERM); }
  ServerRun(const ServerRun&) = delete;
  ServerRun& operator=(const ServerRun&) = delete;

  // SIGKILL for a crash, SIGTERM for a stop.
  void stop(int signal) {
    if (pid_ <= 0) return;
    kill(pid_, signal);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }

  int port() const { return port_; }
  std::string url() const { return "http://127.0.0.1:" + std::to_string(port_); }
  const std::string& firstLine() const { return firstLine_; }

 private:
  pid_t pid_ = -1;
  int port_ = -1;
  std::string firstLine_;
};
