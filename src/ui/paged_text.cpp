/*
 * Wraps a text into lines once, in SetText, then shows them a page at a time through a child text
 * block. The button and the wheel both lead to NextPage, and ShowPage refills the block, button
 * and label from all_ and page_. Awake makes the child, so it must run before SetText.
 */
#include "ui/paged_text.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/widgets.h"
#include "ui/text_block.h"

namespace Lumora {

void PagedText::Awake() {
  // The box takes the press that turns the page.
  button_ = gameObject().AddComponent<Button>();
  button_->onClick = [this] { NextPage(); };
  lines = engine().CreateObject("Page", &gameObject())->AddComponent<TextBlock>();
}

void PagedText::Update() {
  const Input& input = engine().input();
  // A notch either way turns forward.
  if (input.WheelDelta() != 0 && PointerAllowed(gameObject()) &&
      ContainsScreenPoint(gameObject(), input.PointerPosition()))
    NextPage();
}

void PagedText::SetText(const std::string& text) {
  lines->gameObject().size = gameObject().size;
  // Breaks with the block's font settings of this moment, so set those first.
  all_ = TextBlock::BreakLines(engine(), text, gameObject().size.x, lines->fontSize, lines->bold);
  page_ = 0;
  ShowPage();
}

int PagedText::pageCount() const {
  const int count = static_cast<int>(all_.size());
  // Rounds up: 7 lines at 3 a page give 3 pages. No text still counts as one page.
  return std::max(1, (count + linesPerPage - 1) / linesPerPage);
}

void PagedText::NextPage() {
  if (pageCount() < 2) return;
  page_ = (page_ + 1) % pageCount();
  ShowPage();
}

std::vector<std::string> PagedText::ShownLines() const {
  std::vector<std::string> shown;
  // Drops the blank filler lines ShowPage adds.
  for (const std::string& line : lines->lines())
    if (!line.empty()) shown.push_back(line);
  return shown;
}

void PagedText::ShowPage() {
  // A short last page keeps its lines where a full one has them.
  std::vector<std::string> page(static_cast<size_t>(linesPerPage));
  for (size_t i = 0; i < page.size(); ++i) {
    const size_t line = static_cast<size_t>(page_ * linesPerPage) + i;
    if (line < all_.size()) page[i] = all_[line];
  }
  lines->SetLines(std::move(page));
  button_->interactable = pageCount() > 1;  // a single page is no stop for the focus ring
  if (pageLabel)
    pageLabel->text = pageCount() > 1 ? std::to_string(page_ + 1) + "/" + std::to_string(pageCount()) + " >" : "";
}

}  // namespace Lumora
