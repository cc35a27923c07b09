/*
 * Puts a word and its wrapped senses on a panel for a limited time. Create makes the labels up
 * front, the title first and the sense lines after it, and Show only refills, places and toggles
 * them. The panel goes at a pointer press or when the timer of the latest Show runs out. Hide
 * switches off the panel alone, so the banner's own Update keeps running.
 */
#include "board/definitions/definition_banner.h"

#include <sstream>

#include "board/level/board_templates.h"
#include "content/word_definitions.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/instance_slot.h"
#include "engine/timer.h"
#include "engine/widgets.h"

namespace Lumora {

namespace {

constexpr float kTextWidth = DefinitionBanner::WIDTH - 2 * DefinitionBanner::PADDING;

// Splits text into lines no wider than the label's box, word by word, measuring with the
// label itself; a word too long for a line gets a line of its own.
std::vector<std::string> Wrap(const std::string& text, TextLabel& measure) {
  std::vector<std::string> lines;
  std::istringstream words(text);
  std::string word, line;
  while (words >> word) {
    // Each candidate line is put into the label to be measured, which leaves scratch text in it;
    // Show overwrites that afterwards.
    measure.text = line.empty() ? word : line + " " + word;
    // Without the empty test, a first word that is too long would push an empty line ahead of
    // itself.
    if (!line.empty() && measure.PreferredWidth() > kTextWidth) {
      lines.push_back(line);
      line = word;
    } else {
      line = measure.text;
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

}  // namespace

DefinitionBanner* DefinitionBanner::instance = nullptr;

DefinitionBanner* DefinitionBanner::Create(GameObject* parent, Vec3 top) {
  GameObject* root = parent->engine().CreateObject("DefinitionBanner", parent);
  root->localPosition = top;
  auto* banner = root->AddComponent<DefinitionBanner>();
  banner->panel_ = parent->engine().CreateObject("DefinitionPanel", root);
  auto* face = banner->panel_->AddComponent<Image>();
  face->shape = Shape::RoundedRect;
  face->cornerRadius = PADDING;
  face->color = BoardLook::BANNER_FACE;
  banner->AddLine(TITLE_FONT_SIZE, true);
  for (int i = 0; i < MAX_SENSE_LINES; ++i) banner->AddLine(SENSE_FONT_SIZE, false);
  banner->panel_->SetActive(false);
  return banner;
}

TextLabel* DefinitionBanner::AddLine(float fontSize, bool bold) {
  GameObject* object = engine().CreateObject("DefinitionLine" + std::to_string(lines_.size()), panel_);
  object->size = {kTextWidth, LINE_HEIGHT};
  auto* label = object->AddComponent<TextLabel>();
  label->fontSize = fontSize;
  label->bold = bold;
  label->color = BoardLook::BANNER_TEXT;
  label->alignment = {0, 0.5f};
  lines_.push_back(label);
  return label;
}

void DefinitionBanner::Awake() { instance = this; }

void DefinitionBanner::OnDestroy() { ForgetInstance(instance, this); }

void DefinitionBanner::Show(const std::string& word) { Show(word, WordDefinitions::Shared()); }

void DefinitionBanner::Show(const std::string& word, const WordDefinitions& definitions) {
  if (!panel_ || lines_.empty()) return;
  const std::vector<std::string> text = DefinitionLines(word, definitions);
  std::vector<std::string> senseLines;
  for (size_t i = 1; i < text.size(); ++i) {
    // The sense labels share one font size, so the first of them can measure for the rest.
    for (std::string& line : Wrap(text[i], *lines_[1])) senseLines.push_back(std::move(line));
  }
  if (static_cast<int>(senseLines.size()) > MAX_SENSE_LINES) {
    senseLines.resize(MAX_SENSE_LINES);
    senseLines.back() += ELLIPSIS;
  }
  // The title is not wrapped, and front() needs DefinitionLines to give at least one line.
  lines_[0]->text = text.front();
  for (size_t i = 1; i < lines_.size(); ++i) {
    const bool used = i - 1 < senseLines.size();
    lines_[i]->text = used ? senseLines[i - 1] : "";
    lines_[i]->gameObject().SetActive(used);
  }
  // The panel hangs from the banner's own position and grows down with its lines.
  const int shown = 1 + static_cast<int>(senseLines.size());
  // With a title and two sense lines this is 3 * 21 + 2 * 10 = 83, so the panel's centre lies 41.5
  // below the banner and the labels sit at 21, 0 and -21 from that centre.
  const float height = shown * LINE_HEIGHT + 2 * PADDING;
  panel_->size = {WIDTH, height};
  panel_->localPosition = {0, -height / 2, 0};
  for (int i = 0; i < shown; ++i) {
    lines_[static_cast<size_t>(i)]->gameObject().localPosition = {0, height / 2 - PADDING - (i + 0.5f) * LINE_HEIGHT,
                                                                  0};
  }
  panel_->SetActive(true);
  // A Show at 0 s and another at 4 s leave two timers: the one at 6 s holds 1 against a count of 2
  // and does nothing, the one at 10 s hides the panel.
  const int count = ++shownCount_;
  Timer::Schedule(this, SHOW_SECONDS, [this, count] {
    if (count == shownCount_) Hide();
  });
}

void DefinitionBanner::Hide() {
  if (panel_) panel_->SetActive(false);
}

bool DefinitionBanner::IsShowing() const { return panel_ && panel_->activeSelf(); }

std::vector<std::string> DefinitionBanner::ShownLines() const {
  std::vector<std::string> shown;
  if (!IsShowing()) return shown;
  for (const TextLabel* label : lines_) {
    // Labels a shorter word did not need were switched off by Show and are passed over here.
    if (label->gameObject().activeSelf()) shown.push_back(label->text);
  }
  return shown;
}

void DefinitionBanner::Update() {
  // A new press (a swipe on the wheel, a tap elsewhere) clears the panel; a tap on a found
  // row shows it again on release.
  if (IsShowing() && engine().input().PointerPressed()) Hide();
}

}  // namespace Lumora
