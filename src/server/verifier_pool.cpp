// The pool and its verifiers talk over a socket pair: a request is the day and the recording's
// length, then the recording; a verdict is its outcome, score, frames and the reason's length, then
// the reason.
#include "server/verifier_pool.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "scenes/game_content.h"

extern char** environ;

namespace {
using Clock = std::chrono::steady_clock;

// A request's recording is at most this long: the server refuses longer bodies well before.
constexpr uint32_t kMaxRecording = 1 << 20;
// A verifier answers within its replay's bound and this much more, or is taken for stuck.
constexpr std::chrono::seconds kAnswerMargin{5};

bool writeAll(int fd, const void* data, size_t size) {
  const char* p = static_cast<const char*>(data);
  while (size > 0) {
    ssize_t n = ::write(fd, p, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    p += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

// Exactly `size` bytes, waiting until `deadline` at most; false at the end of the input, on an
// error or past the deadline.
bool readExactly(int fd, void* out, size_t size, Clock::time_point deadline) {
  char* p = static_cast<char*>(out);
  while (size > 0) {
    int wait = -1;
    if (deadline != Clock::time_point::max()) {
      auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
      if (left <= 0) return false;
      wait = static_cast<int>(left);
    }
    pollfd pfd{fd, POLLIN, 0};
    int ready = ::poll(&pfd, 1, wait);
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) return false;
    ssize_t n = ::read(fd, p, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    p += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

struct VerdictHead {
  uint32_t outcome;
  int32_t score;
  int32_t frames;
  uint32_t reasonLength;
};

bool writeVerdict(int fd, const Verdict& v) {
  VerdictHead head{static_cast<uint32_t>(v.outcome), v.score, v.frames, static_cast<uint32_t>(v.reason.size())};
  return writeAll(fd, &head, sizeof head) && writeAll(fd, v.reason.data(), v.reason.size());
}

bool readVerdict(int fd, Verdict& v, Clock::time_point deadline) {
  VerdictHead head{};
  if (!readExactly(fd, &head, sizeof head, deadline) || head.outcome > 2 || head.reasonLength > 4096) return false;
  v.outcome = static_cast<Verdict::Outcome>(head.outcome);
  v.score = head.score;
  v.frames = head.frames;
  v.reason.assign(head.reasonLength, '\0');
  return readExactly(fd, v.reason.data(), v.reason.size(), deadline);
}

Verdict failure(Verdict::Outcome outcome, const char* why) {
  Verdict v;
  v.outcome = outcome;
  v.reason = why;
  return v;
}

// The first line the replay wrote on its standard error (the script's own account of a refused
// input), which `file` caught.
std::string firstLine(int file) {
  std::fflush(stderr);
  char text[512] = {};
  ssize_t n = ::pread(file, text, sizeof text - 1, 0);
  std::string line(text, n > 0 ? static_cast<size_t>(n) : 0);
  return line.substr(0, line.find('\n'));
}

// In a child of its own: the verdict, or a refusal when the child died or overran its time.
Verdict playInChild(const std::string& recording, int day, const GameContent& content, const ReplayLimits& limits) {
  int result[2];
  if (::pipe2(result, O_CLOEXEC) != 0) return failure(Verdict::Outcome::TooSlow, "the server could not start a replay");
  int caught = ::memfd_create("replay-stderr", MFD_CLOEXEC);
  pid_t pid = ::fork();
  if (pid == 0) {
    ::close(result[0]);
    int nowhere = ::open("/dev/null", O_WRONLY);
    ::dup2(nowhere, 1);  // the verifier's answers go there: nothing of the replay's may
    if (caught >= 0) ::dup2(caught, 2);
    Verdict v = verifyRecording(recording, day, content, limits);
    if (v.outcome == Verdict::Outcome::Refused && caught >= 0) {
      std::string line = firstLine(caught);
      if (!line.empty()) v.reason += " (" + line + ")";
    }
    _exit(writeVerdict(result[1], v) ? 0 : 1);
  }
  ::close(result[1]);
  if (caught >= 0) ::close(caught);
  if (pid < 0) {
    ::close(result[0]);
    return failure(Verdict::Outcome::TooSlow, "the server could not start a replay");
  }
  Verdict v;
  auto deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(limits.maxSeconds + 1));
  bool answered = readVerdict(result[0], v, deadline);
  if (!answered) ::kill(pid, SIGKILL);
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  ::close(result[0]);
  if (answered) return v;
  if (WIFSIGNALED(status) && WTERMSIG(status) != SIGKILL) {
    std::fprintf(stderr, "lanedash-server: a replay stopped with signal %d (%s)\n", WTERMSIG(status), strsignal(WTERMSIG(status)));
    return failure(Verdict::Outcome::Refused, "the game could not replay the recording");
  }
  return failure(Verdict::Outcome::TooSlow, "the server could not replay the run in time");
}
}  // namespace

VerifierPool::VerifierPool(std::string program, int verifiers, int queueLength, ReplayLimits limits)
    : program_(std::move(program)), queueLength_(static_cast<size_t>(queueLength)), limits_(limits) {
  for (int i = 0; i < verifiers; ++i) threads_.emplace_back([this] { dispatch(); });
}

VerifierPool::~VerifierPool() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  ready_.notify_all();
  for (std::thread& t : threads_) t.join();
}

std::optional<std::future<Verdict>> VerifierPool::submit(std::string recording, int day) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (queue_.size() >= queueLength_) return std::nullopt;
  queue_.push_back(Job{std::move(recording), day, {}});
  std::future<Verdict> verdict = queue_.back().verdict.get_future();
  ready_.notify_one();
  return verdict;
}

void VerifierPool::dispatch() {
  Verifier verifier = spawn();
  for (;;) {
    Job job;
    {
      std::unique_lock<std::mutex> lock(mutex_);
      ready_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
      if (queue_.empty()) break;
      job = std::move(queue_.front());
      queue_.pop_front();
    }
    job.verdict.set_value(ask(verifier, job));
  }
  if (verifier.fd >= 0) ::close(verifier.fd);
  if (verifier.pid > 0) ::waitpid(verifier.pid, nullptr, 0);
}

VerifierPool::Verifier VerifierPool::spawn() const {
  int ends[2];
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) return {};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, ends[1], 0);
  posix_spawn_file_actions_adddup2(&actions, ends[1], 1);
  // The server blocks its stop signals in every thread but one; a verifier answers to them again.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t none;
  sigemptyset(&none);
  posix_spawnattr_setsigmask(&attributes, &none);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK);
  std::string name = "lanedash-server", flag = "--verifier";
  char* argv[] = {name.data(), flag.data(), nullptr};
  pid_t pid = -1;
  int rc = posix_spawn(&pid, program_.c_str(), &actions, &attributes, argv, environ);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  ::close(ends[1]);
  if (rc != 0) {
    std::fprintf(stderr, "lanedash-server: cannot start a verifier (%s): %s\n", program_.c_str(), std::strerror(rc));
    ::close(ends[0]);
    return {};
  }
  return {pid, ends[0]};
}

Verdict VerifierPool::ask(Verifier& verifier, const Job& job) const {
  // A verifier that is gone or stuck is replaced, and the replay asked of the new one.
  for (int attempt = 0; attempt < 2; ++attempt) {
    if (verifier.fd < 0) verifier = spawn();
    if (verifier.fd < 0) break;
    uint32_t head[2] = {static_cast<uint32_t>(job.day), static_cast<uint32_t>(job.recording.size())};
    auto deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(limits_.maxSeconds)) +
                    kAnswerMargin;
    Verdict v;
    if (writeAll(verifier.fd, head, sizeof head) && writeAll(verifier.fd, job.recording.data(), job.recording.size()) &&
        readVerdict(verifier.fd, v, deadline)) {
      return v;
    }
    ::kill(verifier.pid, SIGKILL);
    ::close(verifier.fd);
    ::waitpid(verifier.pid, nullptr, 0);
    verifier = {};
  }
  return failure(Verdict::Outcome::TooSlow, "the server could not replay the run");
}

int runVerifier(const ReplayLimits& limits) {
  GameContent content;
  std::string error;
  if (!loadGameContent({}, content, error)) {
    std::fprintf(stderr, "lanedash-server: %s\n", error.c_str());
    return 2;
  }
  for (;;) {
    uint32_t head[2];
    if (!readExactly(0, head, sizeof head, Clock::time_point::max()) || head[1] > kMaxRecording) return 0;
    std::string recording(head[1], '\0');
    if (!readExactly(0, recording.data(), recording.size(), Clock::time_point::max())) return 0;
    if (!writeVerdict(1, playInChild(recording, static_cast<int>(head[0]), content, limits))) return 0;
  }
}
