// The page's leaderboard address: a link's ?server= is taken only for a host the build lists, and
// nothing goes out but over https:// or to loopback.
#include "app/page_server.h"

#include <gtest/gtest.h>

namespace {
// Runs a table of page settings through pageServer and checks each result twice: the exact
// address, and whether a warning came with it. Each row is given this same host list, which holds
// loopback names alone, so a remote host asked for by a link is refused and the built address, if
// there is one, stands.
constexpr const char* kHosts = "127.0.0.1,localhost";

struct Case {
  const char* built;
  const char* origin;
  const char* asked;  // null: no ?server=
  const char* address;
  bool warned;
};

TEST(PageServer, TakesOnlyWhatTheBuildAllows) {
  const Case cases[] = {
      {"", "https://game.example", nullptr, "", false},
      {"https://board.example", "https://game.example", nullptr, "https://board.example", false},
      {"origin", "https://game.example", nullptr, "https://game.example", false},
      {"origin", "http://game.example", nullptr, "", true},
      {"origin", "http://127.0.0.1:8000", nullptr, "http://127.0.0.1:8000", false},
      {"", "https://game.example", "http://127.0.0.1:8787", "http://127.0.0.1:8787", false},
      {"", "https://game.example", "http://LOCALHOST:8787/", "http://LOCALHOST:8787/", false},
      {"https://board.example", "https://game.example", "https://elsewhere.example", "https://board.example", true},
      {"", "https://game.example", "https://elsewhere.example", "", true},
      {"", "https://game.example", "http://127.0.0.1@elsewhere.example", "", true},
      {"", "https://game.example", "http://127.0.0.1.elsewhere.example", "", true},
      {"", "https://game.example", "http://localhost\\@elsewhere.example", "", true},
      {"", "https://game.example", "http://127.0.0.1:80x", "", true},
      {"", "https://game.example", "javascript:alert(1)", "", true},
      {"", "https://game.example", "", "", true},
      {"http://board.example", "https://game.example", nullptr, "", true},
  };
  for (const Case& c : cases) {
    // Null and empty are different cases: null leaves the optional unset, while "" passes an empty
    // view, which is refused with a warning.
    std::optional<std::string_view> asked;
    if (c.asked) asked = c.asked;
    PageServer chosen = pageServer(c.built, c.origin, asked, kHosts);
    EXPECT_EQ(chosen.address, c.address) << c.built << " / " << (c.asked ? c.asked : "(none)");
    EXPECT_EQ(!chosen.warning.empty(), c.warned) << c.built << " / " << (c.asked ? c.asked : "(none)");
  }
}
}  // namespace
