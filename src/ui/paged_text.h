#pragma once
// A list of words too long for its box, read a page at a time: the words wrapped into lines
// that fit the object's width, so many lines a page, and a tap (or Enter on the focus ring, or
// a wheel notch) turns to the next page, back to the first after the last. The page count shows
// only when there is more than one.
#include <string>
#include <vector>

#include "engine/component.h"

namespace Lumora {

class Button;
class TextBlock;
class TextLabel;

class PagedText : public Component {
 public:
  int linesPerPage = 3;
  TextBlock* lines = nullptr;      // the page on show; its look (font size, line height, colour) is set by the screen
  TextLabel* pageLabel = nullptr;  // "2/3 >"; may be null

  // Lays the text out anew and shows its first page.
  void SetText(const std::string& text);
  void NextPage();
  int page() const { return page_; }
  int pageCount() const;
  // The lines on show, top to bottom.
  std::vector<std::string> ShownLines() const;

 protected:
  void Awake() override;
  void Update() override;

 private:
  void ShowPage();
  std::vector<std::string> all_;
  Button* button_ = nullptr;
  int page_ = 0;
};

}  // namespace Lumora
