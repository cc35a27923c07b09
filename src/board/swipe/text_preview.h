#pragma once
// The word preview above the wheel: the letters selected so far on a coloured pill,
// coloured by the board's judgement and faded out after each submitted word.
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/math_types.h"

namespace Lumora {

class GameObject;
class TextLabel;
class CanvasGroup;

class TextPreview : public Component {
 public:
  GameObject* content = nullptr;       // background and text; carries the opacity (CanvasGroup)
  GameObject* backgroundRT = nullptr;  // the pill; its Image carries the colour
  GameObject* textRT = nullptr;        // the text's rectangle
  std::string word;                    // wheel letters in slot order, upper case
  TextLabel* text = nullptr;
  // Beside the pill: a tick, a cross or a ring for a word found, wrong or found before, so the
  // judgement shows without its colour.
  GameObject* mark = nullptr;
  Color answerColor;
  Color wrongColor;
  Color existColor;
  Color defaultColor;

  static TextPreview* instance;

  static constexpr float BACKGROUND_PADDING = 50.f;  // pill width beyond the text
  static constexpr float FADE_OUT_SECONDS = 0.4f;
  enum class Mark { None, Found, Wrong, FoundBefore };
  Mark shownMark() const { return mark_; }

  // Builds the preview's look (pill, white bold letters) under `parent`, centred at
  // `centre` with the given height. Returns the component.
  static TextPreview* Create(GameObject* parent, Vec3 centre, float height);

  // Shows the letters of the selected slots (right to left when the game says so).
  void SetIndexes(const std::vector<int>& indexes);
  // Visible only when asked to be and there is something to show.
  void SetActive(bool isActive);
  void SetText(const std::string& textStr);
  std::string GetText() const;
  void SetAnswerColor();
  void SetWrongColor();
  void SetExistColor();
  void SetDefaultColor();
  void FadeOut();
  void FadeIn();
  void OnUpdate(float value);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void ShowMark(Mark mark);
  Mark mark_ = Mark::None;
  void SetBackgroundColor(Color color);
  CanvasGroup* Group() const;
};

}  // namespace Lumora
