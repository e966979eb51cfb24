// The page's requests: the browser's fetch, aborted past its timeout; the answer comes back through
// an exported function into the runtime's network, for the next frame.
#include <emscripten.h>

#include "frontend/glfw/host.h"
#include "platform/http.h"

namespace {
// Each start() hands its request to fetch and returns; the outcome reaches done(), which calls the
// exported lanedash_http_done, and that passes it on to the Http held here. The constructor sets
// this pointer and the destructor clears it, since a C function has no object to find it through.
// The id pairs an answer with its request.
Http* answering = nullptr;

// clang-format off
EM_JS(void, startFetch, (int id, int post, const char* url, const char* body, int timeoutMs), {
  var controller = new AbortController();
  var timer = setTimeout(function() { controller.abort(); }, timeoutMs);
  var options = {"method": post ? "POST" : "GET", "signal": controller["signal"]};
  if (post) {
    // Copied out of the heap before startFetch returns, so the C strings need not outlive start().
    options["body"] = UTF8ToString(body);
    options["headers"] = {"Content-Type": "application/json"};
  }
  function done(status, text, error) {
    // Reached only once the body is read or the fetch has failed, so the timeout covers the
    // download too.
    clearTimeout(timer);
    ccall("lanedash_http_done", null, ["number", "number", "string", "string"], [id, status, text, error]);
  }
  fetch(UTF8ToString(url), options)
    .then(function(r) { return r["text"]().then(function(t) { done(r["status"], t, ""); }); })
    .catch(function() { done(0, "", controller["signal"]["aborted"] ? "timed out" : "no connection"); });
});
// clang-format on

class BrowserHttp final : public HttpTransport {
 public:
  explicit BrowserHttp(Http& http) { answering = &http; }
  ~BrowserHttp() override { answering = nullptr; }
  void start(int id, const HttpRequest& r) override {
    startFetch(id, r.method == HttpRequest::Method::Post, r.url.c_str(), r.body.c_str(), static_cast<int>(r.timeoutSeconds * 1000));
  }
};
}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void lanedash_http_done(int id, int status, const char* body, const char* error) {
  // An answer that comes after the transport is gone is dropped.
  if (answering) answering->finished(id, HttpResponse{status, body, error});
}

namespace host {
std::unique_ptr<HttpTransport> httpTransport(Http& http) { return std::make_unique<BrowserHttp>(http); }
}  // namespace host
