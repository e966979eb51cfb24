// Responses wait, in the order they came, for the frame that delivers them.
#include "platform/http.h"

#include <algorithm>

bool Http::send(const HttpRequest& request, Done done) {
  if (!transport_) return false;
  int id = next_++;
  waiting_.emplace_back(id, std::move(done));
  transport_->start(id, request);
  return true;
}

void Http::finished(int id, HttpResponse response) {
  std::lock_guard<std::mutex> lock(arriving_);
  arrived_.emplace_back(id, std::move(response));
}

void Http::deliver() {
  {
    std::lock_guard<std::mutex> lock(arriving_);
    if (arrived_.empty()) return;
    delivering_.swap(arrived_);
  }
  for (auto& [id, response] : delivering_) {
    auto it = std::find_if(waiting_.begin(), waiting_.end(), [id = id](const auto& w) { return w.first == id; });
    if (it == waiting_.end()) continue;
    Done done = std::move(it->second);
    waiting_.erase(it);
    // A `done` may send again: nothing here is held across the call.
    done(response);
  }
  delivering_.clear();
}
