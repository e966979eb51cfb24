// The page's leaderboard address. A link can set any query, so the page takes only what its build
// says: the build's address, or the page's own origin when the build says "origin", and a
// `?server=` only when its host is on the build's list (the tests' servers on loopback). Whatever
// it takes goes over https://, or http:// to 127.0.0.1 and localhost only.
#pragma once

#include <optional>
#include <string>
#include <string_view>

struct PageServer {
  std::string address;  // empty: leaderboards are off
  std::string warning;  // why an address given was not taken, for one console line
};

// `built`: the build's address ("" for none, "origin" for `origin`, the page's). `hosts`: the
// build's list of hosts `asked` (the page's ?server=) may name, comma-separated.
PageServer pageServer(std::string_view built, std::string_view origin, std::optional<std::string_view> asked, std::string_view hosts);

// The host of an http:// or https:// address written plainly (a host of letters, digits, dots
// and dashes, a port, a path), lower-cased; nullopt for anything else, a user part included.
std::optional<std::string> addressHost(std::string_view address);
