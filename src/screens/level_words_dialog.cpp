/*
 * Lists a level's answers and the bonus words found in it as tappable chips, with the meaning of
 * the tapped word below and a button to play the level again. Open notes the level and asks the
 * dialog controller to show the dialog; Make reads that note, loads the words and lays the card
 * out from the top down, each part starting where the one before ended. A tap on a chip comes back
 * through ShowMeaning, which replaces the text of the one shared paragraph.
 */
#include "screens/level_words_dialog.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "content/board_layout.h"
#include "content/level_loader.h"
#include "content/word_definitions.h"
#include "engine/engine.h"
#include "engine/sound.h"
#include "engine/widgets.h"
#include "screens/scene_flow.h"
#include "storage/game_state.h"
#include "storage/prefs.h"
#include "ui/dialog_controller.h"
#include "ui/dialog_look.h"
#include "ui/palette.h"
#include "ui/text_block.h"
#include "ui/ui_builder.h"

namespace Lumora {
namespace {
using namespace UiBuilder;
constexpr Vec2 kCard{440, 660};
constexpr float kInnerWidth = 390;
constexpr float kChipHeight = 36, kChipGap = 8, kChipFont = 17;
constexpr float kLetterWidth = 12.5f;  // a capital at the chip's font size, about
constexpr int kMaxChipRows = 4;

std::string Upper(std::string word) {
  // The cast matters: toupper is undefined for a negative char. Letters are changed byte by byte.
  for (char& c : word) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return word;
}

// Lays the words out in centred rows of chips from `top` down; returns the y under the last row.
float MakeChips(GameObject* card, LevelWordsDialog* dialog, const std::vector<std::string>& words, float top,
                Color color) {
  // Starts with one empty row, so rows.back() is valid from the first word. An empty list
  // therefore still takes up one row's height.
  std::vector<std::vector<std::pair<std::string, float>>> rows(1);
  float used = 0;
  for (const std::string& word : words) {
    // A five-letter word is 28 + 62.5 = 90.5 wide. Four of them with three gaps come to 386 and
    // fit the 390; a fifth starts a new row.
    const float width = 28 + kLetterWidth * static_cast<float>(word.size());
    // The check on used lets a word wider than the card have a row to itself without leaving an
    // empty row before it.
    if (used > 0 && used + kChipGap + width > kInnerWidth) {
      if (static_cast<int>(rows.size()) == kMaxChipRows) break;  // the rest would not fit the card
      rows.emplace_back();
      used = 0;
    }
    used += (used > 0 ? kChipGap : 0) + width;
    rows.back().emplace_back(Upper(word), width);
  }
  float y = top - kChipHeight / 2;
  for (const auto& row : rows) {
    // Starts one gap below zero to cancel the gap added after the last chip, so the row is centred
    // on its chips alone.
    float rowWidth = -kChipGap;
    for (const auto& chip : row) rowWidth += chip.second + kChipGap;
    float x = -rowWidth / 2;
    for (const auto& chipWord : row) {
      const std::string& word = chipWord.first;
      const float width = chipWord.second;
      // The callback copies the word, since the rows it comes from are gone when this function
      // returns.
      GameObject* chip = MakeButton(card, std::string(LevelWordsDialog::kChipPrefix) + word, word, {x + width / 2, y},
                                    {width, kChipHeight}, color, [dialog, word] { dialog->ShowMeaning(word); });
      if (GameObject* label = chip->FindChild(chip->name + "Label"))
        label->GetComponent<TextLabel>()->fontSize = kChipFont;
      x += width + kChipGap;
    }
    y -= kChipHeight + kChipGap;
  }
  // Each row takes 44 off the top, its gap included: two rows from 220 return 132.
  return y + kChipHeight / 2;
}

TextLabel* MakeSection(GameObject* card, const char* name, const char* text, float y) {
  return MakeLabel(card, name, text, {0, y}, {kInnerWidth, 22}, 15, Palette::kOrangeDeep);
}
}  // namespace

void LevelWordsDialog::Open(int levelIndex) {
  // Set before the dialog is asked for, as Make takes the level from here.
  level = levelIndex;
  if (DialogController* dialogs = DialogController::instance)
    dialogs->ShowDialog(DialogType::LevelWords, DialogShow::DONT_SHOW_IF_OTHERS_SHOWING);
}

Dialog* LevelWordsDialog::Make(GameObject* parent) {
  Engine& engine = parent->engine();
  GameObject* root = engine.CreateObject(kObjectName, parent);
  root->SetActive(false);
  auto* dialog = root->AddComponent<LevelWordsDialog>();
  // Copied to locals so that the replay button keeps this dialog's level even if another is noted
  // later.
  const int world = GameState::currentWorld, subWorld = GameState::currentSubWorld, index = level;
  GameObject* card = DialogLook::MakeWindow(root, *dialog, kCard, "Level " + std::to_string(index + 1));
  DialogLook::MakeCloseButton(card, *dialog, kCard);

  // A level that can't be loaded leaves the answers empty, and the dialog is still built.
  const std::optional<GameLevel> content = Utils::Load(world, subWorld, index);
  const std::vector<std::string> answers =
      content ? BoardLayoutMath::ParseAnswers(content->answers) : std::vector<std::string>{};
  std::vector<std::string> bonus = Prefs::GetExtraWords(world, subWorld, index);
  // Bonus words are put in alphabetical order; answers keep the order the level gives them.
  std::sort(bonus.begin(), bonus.end());

  // The running height: the title sits at 330 - 92 = 238, the chips start at 220, and each section
  // moves y down for the next.
  float y = kCard.y / 2 - 92;
  MakeSection(card, "AnswersTitle", "ANSWERS", y);
  y = MakeChips(card, dialog, answers, y - 18, Palette::kOrange) - 26;
  MakeSection(card, "BonusTitle", "BONUS WORDS FOUND", y);
  if (bonus.empty())
    y = DialogLook::MakeMessage(card, "NoBonus", kNoBonusText, {0, y - 34}, 17)->gameObject().localPosition.y - 18;
  else y = MakeChips(card, dialog, bonus, y - 18, Palette::kGlow);

  // Placed from the bottom of the card, so the number of chip rows does not move it.
  dialog->meaning_ = DialogLook::MakeParagraph(card, kMeaningName, kTapText, {0, -kCard.y / 2 + 170}, 17);
  DialogLook::MakeButton(card, kReplayButton, "REPLAY", {0, -kCard.y / 2 + 56}, Palette::kOrange,
                         [dialog, &engine, index] {
                           dialog->PlayButton();
                           SceneFlow::PlayLevel(engine, index);
                         });
  return dialog;
}

void LevelWordsDialog::ShowMeaning(const std::string& word) {
  Sound::PlayButton();
  std::string text;
  // Lines are joined with a newline between them and none at the end. The word arrives in
  // capitals, as the chips hold it.
  for (const std::string& line : DefinitionLines(word, WordDefinitions::Shared()))
    text += (text.empty() ? "" : "\n") + line;
  if (meaning_) meaning_->SetText(text);
}

const std::string& LevelWordsDialog::MeaningText() const {
  // Gives the returned reference something lasting to point to while there is no paragraph yet.
  static const std::string none;
  return meaning_ ? meaning_->text() : none;
}

}  // namespace Lumora
