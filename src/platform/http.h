// Requests to a web server, carried by the front end (the desktop's HTTP client, the page's fetch)
// and answered on the frame thread, in the frame's own phase for them. Without a transport there
// is no network: a request is refused at once and nothing is ever sent.
#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

struct HttpRequest {
  enum class Method { Get, Post };
  Method method = Method::Get;
  std::string url;
  std::string body;  // JSON, for a POST
  double timeoutSeconds = 5;
};

struct HttpResponse {
  int status = 0;  // 0: no answer, and `error` says why ("timed out", "no connection")
  std::string body;
  std::string error;
};

// A front end's way to the network: it starts a request and hands over its response, from any
// thread, through Http::finished.
class HttpTransport {
 public:
  virtual ~HttpTransport() = default;
  virtual void start(int id, const HttpRequest& request) = 0;
};

class Http {
 public:
  using Done = std::function<void(const HttpResponse&)>;

  void setTransport(HttpTransport* transport) { transport_ = transport; }
  bool connected() const { return transport_ != nullptr; }
  // Starts the request; `done` runs in a later frame, once its response has come. False, with no
  // call to come, when there is no transport.
  bool send(const HttpRequest& request, Done done);
  // From the transport, on any thread.
  void finished(int id, HttpResponse response);
  // The frame's phase: each response that came since runs its `done`.
  void deliver();

 private:
  HttpTransport* transport_ = nullptr;
  int next_ = 1;
  std::vector<std::pair<int, Done>> waiting_;
  std::mutex arriving_;
  std::vector<std::pair<int, HttpResponse>> arrived_;
  std::vector<std::pair<int, HttpResponse>> delivering_;
};
