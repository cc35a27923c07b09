#pragma once
// The shop: the looks, each previewed before it is bought (or put to use once owned), and
// the powers the game screen sells beside the hints. Opened from home and from the game
// screen's balance.
#include <string>
#include <string_view>

#include "ui/dialog.h"

namespace Lumora {

class Engine;
class GameObject;
class TextLabel;
struct Theme;

class ShopDialog : public Dialog {
 public:
  static constexpr char kObjectName[] = "ShopDialog";
  static constexpr char kActionButton[] = "ShopAction";
  static constexpr char kPreviewName[] = "ShopPreview";
  // A look's swatch is named kSwatchPrefix + its id.
  static constexpr char kSwatchPrefix[] = "Swatch_";
  static constexpr char kBoughtText[] = "Yours! Pick it in Settings, or use it now";

  // The template of the Shop dialog slot.
  static Dialog* Make(GameObject* parent);
  // The screen's ruby balance becomes a way into the shop (when no other dialog is up).
  static void MakeBalanceOpen(Engine& engine);
  static void Open();

  // The look on show in the preview.
  const Theme& Previewed() const;
  void Preview(std::string_view themeId);
  // The action button: buys the previewed look, or puts an owned one to use.
  void Act();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void Refresh();

  GameObject* card_ = nullptr;
  GameObject* preview_ = nullptr;
  GameObject* selection_ = nullptr;
  TextLabel* name_ = nullptr;
  TextLabel* status_ = nullptr;
  TextLabel* balance_ = nullptr;
  TextLabel* actionLabel_ = nullptr;
  GameObject* actionRuby_ = nullptr;
  std::string previewed_;
  int balanceListener_ = 0;
};

}  // namespace Lumora
