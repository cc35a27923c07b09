// A player who cannot see the screen plays from what the game says alone: the letters and the
// words to find are heard at the level's start, words are typed from an English word list and
// each judgement is heard, a hint is asked for (through the controls a screen reader is offered)
// when the list runs dry, and the win card is answered with the key it names. Nothing of the
// board is read but what was said.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "../game_screen_fixture.h"
#include "support/recording_speech.h"
#include "ui/access/narrator.h"
#include "ui/access/screen_controls.h"

namespace Lumora {
namespace {

// The everyday English a player knows: SCOWL's commoner word lists, lower-case words only.
std::set<std::string> KnownWords() {
  std::set<std::string> words;
  for (const char* size : {"10", "20", "35", "40", "50"}) {
    std::ifstream in(std::string("/usr/share/dict/scowl/english-words.") + size);
    std::string word;
    while (std::getline(in, word))
      if (word.size() >= 2 && std::all_of(word.begin(), word.end(), [](char c) { return c >= 'a' && c <= 'z'; }))
        words.insert(word);
  }
  return words;
}

struct EarPlayer : GameScreenFixture {
  RecordingSpeech speech;
  size_t heardUpTo = 0;
  EarPlayer() {
    context.speech = &speech;
    Narrator::SetForcedOn(true);
  }
  ~EarPlayer() override { Narrator::SetForcedOn(false); }

  // What was said since the last time the player listened.
  std::vector<std::string> Listen() {
    std::vector<std::string> said;
    for (; heardUpTo < speech.said.size(); ++heardUpTo) said.push_back(speech.said[heardUpTo].text);
    return said;
  }
  void Key(Lumora::Key key) {
    engine.input().Push(KeyDown{key, 0});
    Frames(1);
  }
  void TypeWord(const std::string& word) {
    for (char c : word) {
      engine.input().Push(KeyDown{Key::Other, c});
      Frames(1);
    }
    Key(Key::Enter);
  }
  // Presses the control a screen reader offers under that name.
  bool PressNamed(const std::string& label) {
    for (const ScreenControl& control : ScreenControls::Current(engine))
      if (control.label == label) {
        ScreenControls::Press(engine, control.id);
        Frames(1);
        return true;
      }
    return false;
  }
};

struct HeardLevel {
  std::string letters;        // lower case
  std::map<int, int> toFind;  // length -> words left of that length
};

// "Letters: E, A, T. 3 words to find: 2 of 3 letters, 1 of 4 letters."
std::optional<HeardLevel> ParseStart(const std::string& sentence) {
  static const std::regex start(R"(Letters: ([A-Z](?:, [A-Z])*)\. \d+ words? to find: (.*)\.$)");
  std::smatch m;
  if (!std::regex_search(sentence, m, start)) return std::nullopt;
  HeardLevel level;
  for (char c : m[1].str())
    if (c >= 'A' && c <= 'Z') level.letters += static_cast<char>(c - 'A' + 'a');
  static const std::regex count(R"((\d+) of (\d+) letters?)");
  const std::string counts = m[2].str();
  for (auto it = std::sregex_iterator(counts.begin(), counts.end(), count); it != std::sregex_iterator(); ++it)
    level.toFind[std::stoi((*it)[2].str())] = std::stoi((*it)[1].str());
  return level;
}

bool Spellable(const std::string& word, std::string letters) {
  for (char c : word) {
    const size_t at = letters.find(c);
    if (at == std::string::npos) return false;
    letters.erase(at, 1);
  }
  return true;
}

TEST_F(EarPlayer, ALevelIsFinishedFromWhatIsHeardAlone) {
  const std::set<std::string> known = KnownWords();
  ASSERT_GT(known.size(), 10000u) << "SCOWL's word lists (scripts/install-deps.sh installs them)";
  OpenLevel(0, 0, 4);
  std::optional<HeardLevel> level;
  for (const std::string& line : Listen())
    if (!level) level = ParseStart(line);
  ASSERT_TRUE(level) << "the level's start was said";

  std::vector<std::string> candidates;
  for (const std::string& word : known)
    if (level->toFind.count(static_cast<int>(word.size())) && Spellable(word, level->letters))
      candidates.push_back(word);
  int left = 0;
  for (const auto& [length, count] : level->toFind) left += count;

  int hints = 0, tries = 0;
  bool complete = false;
  const std::regex wordsLeft(R"(found\. (\d+|No) words? left\.)");
  const auto hear = [&](const std::vector<std::string>& said) {
    for (const std::string& line : said) {
      std::smatch m;
      if (std::regex_search(line, m, wordsLeft)) left = m[1] == "No" ? 0 : std::stoi(m[1].str());
      if (line == "Level complete.") complete = true;
    }
  };
  for (const std::string& word : candidates) {
    if (left == 0) break;
    TypeWord(word);
    ++tries;
    hear(Listen());
    Frames(20);
  }
  // Words the list does not know: a hint at a time until the board is full.
  while (left > 0 && hints < 40) {
    ASSERT_TRUE(PressNamed("Hint")) << "a hint is offered to a screen reader";
    ++hints;
    Frames(20);
    hear(Listen());
    if (std::none_of(speech.said.begin(), speech.said.end(), [](const auto& s) { return s.text == "Level complete."; }))
      Key(Key::F2);
    for (const std::string& line : Listen()) {
      std::smatch m;
      if (std::regex_search(line, m, std::regex(R"((\d+|No) words? left\.$)")))
        left = m[1] == "No" ? 0 : std::stoi(m[1].str());
      if (line == "Level complete.") complete = true;
    }
  }
  EXPECT_TRUE(complete) << "the board was filled by ear (" << tries << " words tried, " << hints << " hints)";

  // The win card names its button; Enter answers it and the next level is said.
  bool card = false;
  for (int frame = 0; frame < 300 && !card; ++frame) {
    Frames(1);
    for (const std::string& line : Listen()) card = card || line.find("Buttons: NEXT.") != std::string::npos;
  }
  ASSERT_TRUE(card) << "the win card was said";
  Key(Key::Enter);
  bool next = false;
  for (int frame = 0; frame < 300 && !next; ++frame) {
    Frames(1);
    for (const std::string& line : Listen()) next = next || line.rfind("Jakarta, level 6.", 0) == 0;
  }
  EXPECT_TRUE(next) << "the next level was said";
}

}  // namespace
}  // namespace Lumora
