// The bonus-word dialog lists this level's bonus words, in the order found, a page at a time:
// spelled on the real game screen, the dialog opened from its button, the pages turned by taps.
#include "game_screen_fixture.h"

#include <algorithm>

#include "board/bonus/extra_word.h"
#include "board/bonus/extra_word_dialog.h"
#include "screens/game_economy.h"
#include "ui/dialog_controller.h"
#include "ui/paged_text.h"

namespace Lumora {
namespace {

struct BonusWordsListTest : GameScreenFixture {
  PagedText* OpenList() {
    GameObject* button = engine.Find(GameEconomy::kBonusButtonName);
    EXPECT_NE(button, nullptr);
    if (!button) return nullptr;
    Click(*button);
    Frames(30);
    auto* dialog = engine.FindFirst<ExtraWordDialog>();
    return dialog ? dialog->foundWords : nullptr;
  }
  // Every page's lines, from the first page round to it again.
  static std::string AllPages(PagedText& list) {
    std::string all;
    for (int i = 0; i < list.pageCount(); ++i) {
      for (const std::string& line : list.ShownLines()) all += (all.empty() ? "" : " ") + line;
      list.NextPage();
    }
    return all;
  }
};

TEST_F(BonusWordsListTest, NoBonusWordYetSaysSo) {
  OpenLevel(0, 0, 6);
  PagedText* list = OpenList();
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(AllPages(*list), ExtraWordDialog::NO_WORDS_YET);
}

TEST_F(BonusWordsListTest, TheWordsFoundHereAreListedInTheOrderFound) {
  OpenLevel(0, 0, 6);
  const std::vector<std::string> valid = WordRegion::instance->validWords;
  ASSERT_GE(valid.size(), 3u);
  for (const std::string& word : {valid[2], valid[0], valid[2], valid[1]}) Type(word);  // one twice
  Frames(60);
  PagedText* list = OpenList();
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->pageCount(), 1);
  EXPECT_EQ(AllPages(*list), Upper(valid[2] + ", " + valid[0] + ", " + valid[1]));
}

TEST_F(BonusWordsListTest, ManyWordsArePagedAndATapTurnsThePage) {
  OpenLevel(5, 2, 13);  // a level of many bonus words
  const std::vector<std::string>& answers = WordRegion::instance->answers;
  std::string expected;
  for (const std::string& word : WordRegion::instance->validWords) {
    if (std::find(answers.begin(), answers.end(), word) != answers.end()) continue;
    const size_t before = ExtraWord::instance->extraWords.size();
    Type(word);
    EXPECT_EQ(ExtraWord::instance->extraWords.size(), before + 1) << word;
    expected += (expected.empty() ? "" : ", ") + Upper(word);
  }
  Frames(60);
  ASSERT_GE(ExtraWord::instance->extraWords.size(), 60u);
  PagedText* list = OpenList();
  ASSERT_NE(list, nullptr);
  ASSERT_GT(list->pageCount(), 1);
  EXPECT_EQ(AllPages(*list), expected) << "every word on one page or another, none left out";
  const std::vector<std::string> first = list->ShownLines();
  Click(list->gameObject());
  EXPECT_EQ(list->page(), 1);
  EXPECT_NE(list->ShownLines(), first);
  EXPECT_EQ(list->pageLabel->text, "2/" + std::to_string(list->pageCount()) + " >");
}

}  // namespace
}  // namespace Lumora
