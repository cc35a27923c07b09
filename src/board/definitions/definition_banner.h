#pragma once
// What a found word means, one tap away: a panel under the board with the word and its
// senses (or the line saying it has no definition), shown when a found row is tapped and
// gone after a few seconds or at the next press.
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/math_types.h"

namespace Lumora {

class GameObject;
class TextLabel;
class WordDefinitions;

class DefinitionBanner : public Component {
 public:
  static DefinitionBanner* instance;

  static constexpr float WIDTH = 440.f;
  static constexpr float PADDING = 10.f;
  static constexpr float TITLE_FONT_SIZE = 20.f;
  static constexpr float SENSE_FONT_SIZE = 15.f;
  static constexpr float LINE_HEIGHT = 21.f;
  static constexpr int MAX_SENSE_LINES = 4;
  static constexpr float SHOW_SECONDS = 6.f;
  static constexpr char ELLIPSIS[] = "...";

  // The banner, hidden; its panel hangs from `top` (the middle of its top edge) and grows
  // downward with its lines.
  static DefinitionBanner* Create(GameObject* parent, Vec3 top);

  // Shows the definition of the word from the content's definitions file.
  void Show(const std::string& word);
  // The same with a given set of definitions.
  void Show(const std::string& word, const WordDefinitions& definitions);
  void Hide();
  bool IsShowing() const;
  // The lines on the panel, title first, as wrapped to its width.
  std::vector<std::string> ShownLines() const;

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  TextLabel* AddLine(float fontSize, bool bold);
  GameObject* panel_ = nullptr;
  std::vector<TextLabel*> lines_;
  int shownCount_ = 0;  // which Show a scheduled hide belongs to
};

}  // namespace Lumora
