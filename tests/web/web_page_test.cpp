// The page's translations: the query string into command-line words, DOM key names into the
// game's keys, CSS positions into logical pixels, and UTF-8 into code points for the fonts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/web/stb_fonts.h"
#include "platform/web/web_input.h"
#include "platform/web/web_page.h"

namespace Lumora {
namespace {

using Words = std::vector<std::string>;

// A name becomes a word with two dashes and its value the word after it; a name without a value
// stands alone. The leading question mark is optional, empty pieces between ampersands are
// skipped, plus and %20 both give a space, and an escape that is not two hex digits stays as
// written.
TEST(WebPageQuery, BecomesTheCommandLinesWords) {
  const std::pair<const char*, Words> cases[] = {
      {"", {}},
      {"?", {}},
      {"?level=0/0/0", {"--level", "0/0/0"}},
      {"level=0%2F1%2F2&verbose", {"--level", "0/1/2", "--verbose"}},
      {"?verbose&&level=1/0/3", {"--verbose", "--level", "1/0/3"}},
      {"?name=a+b%20c", {"--name", "a b c"}},
      {"?bad=%zz%4", {"--bad", "%zz%4"}},
  };
  for (const auto& [query, words] : cases) EXPECT_EQ(WebPage::ArgumentsFromQuery(query), words) << query;
}

// Letters come as Key::Other with the lower-case letter filled in; named keys and digits leave the
// letter 0. A name the game has no key for gives nullopt.
TEST(WebInputKeys, DomKeyNamesMapToTheGamesKeys) {
  struct Case {
    const char* dom;
    bool known;
    Key key;
    char letter;
  };
  const Case cases[] = {
      {"a", true, Key::Other, 'a'},      {"Q", true, Key::Other, 'q'},
      {"Enter", true, Key::Enter, 0},    {"Backspace", true, Key::Backspace, 0},
      {"Escape", true, Key::Escape, 0},  {" ", true, Key::Space, 0},
      {"ArrowLeft", true, Key::Left, 0}, {"Tab", true, Key::Tab, 0},
      {"Shift", false, Key::Other, 0},   {"1", true, Key::Digit1, 0},
      {"9", true, Key::Digit9, 0},       {"0", false, Key::Other, 0},
      {"é", false, Key::Other, 0},       {"", false, Key::Other, 0},
  };
  for (const Case& c : cases) {
    const std::optional<KeyDown> key = WebInput::KeyFromDom(c.dom);
    ASSERT_EQ(key.has_value(), c.known) << c.dom;
    if (!key) continue;
    EXPECT_EQ(key->key, c.key) << c.dom;
    EXPECT_EQ(key->letter, c.letter) << c.dom;
  }
  // With true as the second argument, Tab becomes BackTab.
  EXPECT_EQ(WebInput::KeyFromDom("Tab", true)->key, Key::BackTab);
}

TEST(WebInputMapping, CssPixelsScaleToTheLogicalScreen) {
  // A 390-pixel-wide phone shows the 480x800 game at 390x650 CSS pixels.
  const Vec2 p = WebInput::ToLogical({195, 325}, {390, 650}, 480, 800);
  // 195 * 480 / 390 = 240, and 325 * 800 / 650 = 400.
  EXPECT_FLOAT_EQ(p.x, 240);
  EXPECT_FLOAT_EQ(p.y, 400);
  const Vec2 corner = WebInput::ToLogical({390, 650}, {390, 650}, 480, 800);
  EXPECT_FLOAT_EQ(corner.x, 480);
  EXPECT_FLOAT_EQ(corner.y, 800);
  // A zero-sized canvas has no scale to divide by.
  const Vec2 hidden = WebInput::ToLogical({10, 20}, {0, 0}, 480, 800);
  EXPECT_FLOAT_EQ(hidden.x, 10) << "a canvas not laid out yet leaves the point alone";
}

TEST(StbFontsUtf8, DecodesAndReplacesMalformedBytes) {
  EXPECT_EQ(DecodeUtf8("Ab"), (std::vector<char32_t>{'A', 'b'}));
  EXPECT_EQ(DecodeUtf8("\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80"), (std::vector<char32_t>{0xE9, 0x20AC, 0x1F600}));
  // The literal is split because a hex escape takes in every hex digit after it, and the letter a
  // is one.
  EXPECT_EQ(DecodeUtf8("\xff"
                       "a"),
            (std::vector<char32_t>{0xFFFD, 'a'}));
  EXPECT_EQ(DecodeUtf8("\xc3"), (std::vector<char32_t>{0xFFFD})) << "cut short at the end";
  // The first byte promises two more, but 0x28 cannot continue it. One replacement stands for the
  // broken start, 0x28 is read afresh as a bracket, and the stray 0xA1 gets its own replacement.
  EXPECT_EQ(DecodeUtf8("\xe2\x28\xa1"), (std::vector<char32_t>{0xFFFD, '(', 0xFFFD}));
}

TEST(StbFontsMeasure, TextGrowsWithItsLettersAndSize) {
  StbFonts fonts(LUMORA_SOURCE_CONTENT_DIR "/fonts");
  ASSERT_TRUE(fonts.Loaded());
  const Vec2 one = fonts.Measure("W", 24, true), two = fonts.Measure("WW", 24, true),
             big = fonts.Measure("W", 48, true);
  EXPECT_GT(one.x, 10);
  EXPECT_GT(two.x, one.x * 1.8f);
  EXPECT_NEAR(big.x, one.x * 2, 2);
  EXPECT_NEAR(one.y, 24 * 1.36f, 3) << "the line from ascent to descent, as the desktop measures";
  const StbText* text = fonts.Text("Hi", 24, false);
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->width, static_cast<int>(fonts.Measure("Hi", 24, false).x));
  int inked = 0;
  // Counts pixels more than about half covered, so a blank or barely marked bitmap fails.
  for (std::uint8_t c : text->coverage) inked += c > 128;
  EXPECT_GT(inked, 20);
  EXPECT_EQ(fonts.Text("Hi", 24, false), text) << "kept, not drawn again";
  // The four Measure calls draw nothing, and the second Text call returned the same pointer, so
  // one drawing is all there is.
  EXPECT_EQ(fonts.RasterisedCount(), 1u);
}

}  // namespace
}  // namespace Lumora
