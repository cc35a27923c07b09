#pragma once
// The shop: the looks, each previewed before it is bought (or put to use once owned), the
// powers the game screen sells beside the hints, and a daily puzzle missed before the last
// week, opened for play. Opened from home, from the game screen's balance, and from a locked
// day of the daily calendar (offering that day).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "ui/dialog.h"

namespace Lumora {

class DialogController;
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
  static constexpr char kOpenDayButton[] = "ShopOpenDay";

  // The template of the Shop dialog slot.
  static Dialog* Make(GameObject* parent);
  // The screen's ruby balance becomes a way into the shop (when no other dialog is up).
  static void MakeBalanceOpen(Engine& engine);
  static void Open();
  // Over the dialog showing (the calendar), offering `day` rather than the latest locked one.
  static ShopDialog* OpenOffering(DialogController& dialogs, std::int64_t day);

  // The look on show in the preview.
  const Theme& Previewed() const;
  void Preview(std::string_view themeId);
  // The action button: buys the previewed look, or puts an owned one to use.
  void Act();

  // The missed day on offer: none when no older day is left to open.
  std::optional<std::int64_t> OfferedDay() const { return offeredDay_; }
  void OfferDay(std::int64_t day);
  // Buys the offered day open (when it is still locked).
  void OpenOfferedDay();
  TextLabel* dayLine = nullptr;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void BuildBalanceAndAction(GameObject* card);
  void BuildSwatches(GameObject* card);
  static void BuildPowerLines(GameObject* card);
  void BuildMissedDay(GameObject* card);
  void Refresh();
  void RefreshDay();

  GameObject* card_ = nullptr;
  GameObject* preview_ = nullptr;
  GameObject* selection_ = nullptr;
  TextLabel* name_ = nullptr;
  TextLabel* status_ = nullptr;
  TextLabel* balance_ = nullptr;
  TextLabel* actionLabel_ = nullptr;
  GameObject* actionRuby_ = nullptr;
  GameObject* dayButton_ = nullptr;
  std::optional<std::int64_t> offeredDay_;
  std::string previewed_;
  int balanceListener_ = 0;
};

}  // namespace Lumora
