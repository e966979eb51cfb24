// Replays run in processes of their own. A verifier (this program started again with --verifier)
// loads the game's content once, then plays each recording it is sent in a child it forks for it:
// the game's process-wide values are fresh for every replay, a replay past its time is killed, and
// a crash costs that replay alone. The pool keeps one verifier per dispatching thread, and a
// bounded queue in front of them.
#pragma once

#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "server/verify.h"

class VerifierPool {
 public:
  // `program` is started with --verifier, `verifiers` times.
  VerifierPool(std::string program, int verifiers, int queueLength, ReplayLimits limits);
  ~VerifierPool();
  VerifierPool(const VerifierPool&) = delete;
  VerifierPool& operator=(const VerifierPool&) = delete;

  // The verdict to come, or nothing at once when the queue is full.
  std::optional<std::future<Verdict>> submit(std::string recording, int day);

 private:
  struct Job {
    std::string recording;
    int day = 0;
    std::promise<Verdict> verdict;
  };
  struct Verifier {
    int pid = -1;
    int fd = -1;
  };
  void dispatch();
  Verifier spawn() const;
  Verdict ask(Verifier& verifier, const Job& job) const;

  std::string program_;
  size_t queueLength_;
  ReplayLimits limits_;
  std::mutex mutex_;
  std::condition_variable ready_;
  std::deque<Job> queue_;
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

// The verifier's side: requests on standard input, verdicts on standard output, until its input
// ends. 0 then; 2 when the game's content does not load.
int runVerifier(const ReplayLimits& limits);
