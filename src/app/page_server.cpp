// The page's leaderboard address, from what its build allows.
#include "app/page_server.h"

#include <algorithm>

namespace {
// Settles on one leaderboard address, or an empty one that turns leaderboards off. An asked
// address wins only if its host is on the build's list and it is sendable; otherwise the choice
// falls through to the build's address or the page's origin, which must be sendable too. Both
// tests rest on addressHost, which refuses whatever is not written plainly and returns the host
// lower-cased, so the exact comparisons here need no case handling. Nothing is kept between calls.
bool isLoopback(std::string_view host) { return host == "127.0.0.1" || host == "localhost"; }

bool onList(std::string_view host, std::string_view hosts) {
  while (!hosts.empty()) {
    size_t comma = std::min(hosts.find(','), hosts.size());
    if (hosts.substr(0, comma) == host) return true;
    // The last entry has no comma to skip, and removing more than the view holds is undefined.
    hosts.remove_prefix(std::min(comma + 1, hosts.size()));
  }
  return false;
}

// Capitals are absent because addressHost lowers the host before testing it; paths keep their
// case, so pathCharacter adds them.
bool hostCharacter(char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '-'; }
bool pathCharacter(char c) { return hostCharacter(c) || (c >= 'A' && c <= 'Z') || c == '/' || c == '_' || c == '~'; }

// An address the page may send a player's name and runs to: https://, or http:// on loopback.
bool sendable(std::string_view address) {
  std::optional<std::string> host = addressHost(address);
  return host && (address.starts_with("https://") || isLoopback(*host));
}
}  // namespace

std::optional<std::string> addressHost(std::string_view address) {
  size_t scheme = address.starts_with("https://") ? 8 : address.starts_with("http://") ? 7 : 0;
  if (scheme == 0) return std::nullopt;
  std::string_view rest = address.substr(scheme);
  size_t slash = std::min(rest.find('/'), rest.size());
  std::string_view authority = rest.substr(0, slash), path = rest.substr(slash);
  size_t colon = std::min(authority.find(':'), authority.size());
  std::string host(authority.substr(0, colon));
  std::transform(host.begin(), host.end(), host.begin(), [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
  std::string_view port = authority.substr(std::min(colon + 1, authority.size()));
  // Without a colon there is no port to test, but "host:" is refused for its empty one. A user
  // part fails here as well: '@' is neither a host character nor a digit.
  bool plain = !host.empty() && std::all_of(host.begin(), host.end(), hostCharacter) &&
               (colon == authority.size() || (!port.empty() && port.size() <= 5 && std::all_of(port.begin(), port.end(), [](char c) { return c >= '0' && c <= '9'; }))) &&
               std::all_of(path.begin(), path.end(), pathCharacter);
  return plain ? std::optional<std::string>(host) : std::nullopt;
}

PageServer pageServer(std::string_view built, std::string_view origin, std::optional<std::string_view> asked, std::string_view hosts) {
  PageServer chosen;
  if (asked) {
    std::optional<std::string> host = addressHost(*asked);
    if (host && onList(*host, hosts) && sendable(*asked)) {
      chosen.address = *asked;
      return chosen;
    }
    // No return here: the build's own address still gets its turn, and this warning goes out with
    // it unless the one below replaces it.
    chosen.warning = "the page's ?server= is not one of this build's leaderboard hosts: ignored";
  }
  std::string_view address = built == "origin" ? origin : built;
  if (address.empty()) return chosen;
  if (sendable(address)) {
    chosen.address = address;
  } else {
    chosen.warning = "the leaderboard's address is neither https:// nor on 127.0.0.1 or localhost: leaderboards are off";
  }
  return chosen;
}
