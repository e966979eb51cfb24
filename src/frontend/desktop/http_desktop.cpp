// The desktop's requests: cpp-httplib's client on a thread of its own, one request after another,
// each bounded by its timeout, so that no frame ever waits on the network.
#include <httplib.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "frontend/glfw/host.h"
#include "platform/http.h"

namespace {
// start() puts a request in a queue and wakes the worker, which takes the oldest, performs it and
// hands the answer to Http under the same id. The mutex guards the queue and the stop flag, the
// two things both threads touch. Http must outlive this object, which keeps only a reference to
// it.
class DesktopHttp final : public HttpTransport {
 public:
  explicit DesktopHttp(Http& http) : http_(http), worker_([this] { run(); }) {}
  ~DesktopHttp() override {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      stopping_ = true;
    }
    ready_.notify_one();
    // Waits for a request already under way, so closing can take as long as that request does.
    worker_.join();
  }

  void start(int id, const HttpRequest& request) override {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      queue_.emplace_back(id, request);
    }
    ready_.notify_one();
  }

 private:
  void run() {
    for (;;) {
      std::pair<int, HttpRequest> next;
      {
        std::unique_lock<std::mutex> lock(mutex_);
        ready_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        // Checked before the queue: requests still waiting at shutdown are dropped without an
        // answer.
        if (stopping_) return;
        next = std::move(queue_.front());
        queue_.pop_front();
      }
      // Runs with the mutex released, so start() can queue more meanwhile; finished() is called on
      // this worker thread.
      http_.finished(next.first, perform(next.second));
    }
  }

  static HttpResponse perform(const HttpRequest& r) {
    HttpResponse out;
    size_t scheme = r.url.find("://");
    size_t path = scheme == std::string::npos ? std::string::npos : r.url.find('/', scheme + 3);
    if (path == std::string::npos) path = r.url.size();
    httplib::Client client(r.url.substr(0, path));
    if (!client.is_valid()) {
      out.error = "not an address the game can reach";
      return out;
    }
    auto seconds = static_cast<time_t>(r.timeoutSeconds);
    // 2.5 seconds become 2 s and 500000 microseconds.
    auto micros = static_cast<time_t>((r.timeoutSeconds - static_cast<double>(seconds)) * 1e6);
    client.set_connection_timeout(seconds, micros);
    client.set_read_timeout(seconds, micros);
    client.set_write_timeout(seconds, micros);
    std::string where = path < r.url.size() ? r.url.substr(path) : "/";
    httplib::Result result = r.method == HttpRequest::Method::Post ? client.Post(where.c_str(), r.body, "application/json")
                                                                  : client.Get(where.c_str());
    if (!result) {
      httplib::Error e = result.error();
      out.error = e == httplib::Error::Read || e == httplib::Error::Write ? "timed out" : "no connection";
      return out;
    }
    out.status = result->status;
    out.body = result->body;
    return out;
  }

  Http& http_;
  std::mutex mutex_;
  std::condition_variable ready_;
  std::deque<std::pair<int, HttpRequest>> queue_;
  bool stopping_ = false;
  // Declared last, so the members run() uses exist before the thread starts.
  std::thread worker_;
};
}  // namespace

namespace host {
std::unique_ptr<HttpTransport> httpTransport(Http& http) { return std::make_unique<DesktopHttp>(http); }
}  // namespace host
