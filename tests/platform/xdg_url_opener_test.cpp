/*
 * Checks which URLs count as openable and that an accepted URL reaches the opener program as a
 * single argument. XdgUrlOpener takes both its spawn function and its program name, so the tests
 * swap in a recording lambda, a program that does not exist, or a script written to a temporary
 * directory. The last test waits for that script's output file and compares it with the URL.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/desktop/xdg_url_opener.h"

namespace Lumora {
namespace {

TEST(UrlSchemes, OnlyWebPagesAndLocalFilesAreOpenable) {
  struct Case {
    const char* url;
    bool openable;
  };
  const Case cases[] = {
      {"https://lumora.example/privacy", true},
      {"HTTP://lumora.example", true},
      {"file:///usr/share/doc/lumora/README", true},
      {"file://localhost/tmp/a", true},
      {"javascript:alert(1)", false},
      {"ftp://host/x", false},
      {"mailto:a@b.c", false},
      {"/etc/passwd", false},
      {"--help", false},
      {"https://", false},
      {"https:///path", false},
      {"https:example.com", false},
      {"file://otherhost/x", false},
      {"https://a.example/x y", false},
      {"https://a.example/\n", false},
      {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsOpenableUrl(c.url), c.openable) << c.url;
}

TEST(XdgUrlOpener, HandsTheUrlOnAsOneArgumentAndRefusesOtherSchemes) {
  std::vector<std::vector<std::string>> spawned;
  XdgUrlOpener opener([&](const std::vector<std::string>& argv) {
    spawned.push_back(argv);
    return true;
  });
  // This URL holds shell syntax but no space, so it is accepted; the third one is refused for its
  // space.
  EXPECT_TRUE(opener.Open("https://lumora.example/a;touch${IFS}x"));
  EXPECT_FALSE(opener.Open("javascript:alert(1)"));
  EXPECT_FALSE(opener.Open("https://a.example/; touch x"));
  ASSERT_EQ(spawned.size(), 1u);
  EXPECT_EQ(spawned[0], (std::vector<std::string>{"xdg-open", "https://lumora.example/a;touch${IFS}x"}));
}

TEST(XdgUrlOpener, AMissingOpenerIsLoggedNotFatal) {
  XdgUrlOpener opener(XdgUrlOpener::SpawnDetached, "lumora-no-such-opener-program");
  EXPECT_FALSE(opener.Open("https://lumora.example/"));
}

// The real spawn, with a stand-in opener that writes down its arguments: a URL full of shell
// syntax arrives as one argument and runs nothing.
TEST(XdgUrlOpener, TheRealSpawnNeverGoesThroughAShell) {
  const auto dir = std::filesystem::temp_directory_path() / ("lumora_opener_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const auto script = dir / "fake-opener";
  const auto out = dir / "args.txt";
  const auto marker = dir / "x";
  // The script writes to a .tmp file and renames it, so args.txt appears only once it is complete
  // and the wait below cannot read half of it.
  std::ofstream(script) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > '" << out.string() << ".tmp' && mv '"
                        << out.string() << ".tmp' '" << out.string() << "'\n";
  std::filesystem::permissions(script, std::filesystem::perms::owner_all);
  // ${IFS} takes the place of spaces, which would get the URL refused before the spawn.
  const std::string url = "https://lumora.example/a;touch${IFS}" + marker.string() + "&&$(touch${IFS}" +
                          marker.string() + ")|`touch${IFS}" + marker.string() + "`";
  XdgUrlOpener opener(XdgUrlOpener::SpawnDetached, script.string());
  ASSERT_TRUE(opener.Open(url));
  // Waits at most 2000 x 5 ms, about ten seconds; after that the text read is empty and the
  // comparison fails.
  for (int i = 0; i < 2000 && !std::filesystem::exists(out); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  std::ifstream in(out);
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_EQ(text.str(), "1\n" + url + "\n");
  EXPECT_FALSE(std::filesystem::exists(marker));
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace Lumora
