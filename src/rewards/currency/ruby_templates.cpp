/*
 * Builds ruby objects whose gem is painted by code at a given size, and the balance display that
 * uses the same gem. The flying and claimed rubies differ only in size. The display's root carries
 * the tag by which the fly controller finds its destination, and its label updates itself through
 * CurrencyBallance.
 */
#include "rewards/currency/ruby_templates.h"

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/scene_drawer.h"
#include "engine/widgets.h"
#include "rewards/currency/coin_fly_controller.h"
#include "rewards/currency/currency_ballance.h"
#include "ui/palette.h"
#include "ui/ui_builder.h"

namespace Lumora::RubyTemplates {
namespace {
constexpr float kBalanceGem = 30;
constexpr float kBalanceFont = 21;

// A cut gem seen from the front: table on top, crown and pavilion facets, a glint.
void PaintGem(ShapePainter& p, float size) {
  // The outline scales with size around the origin: for 100, it spans 50 to each side, with the
  // top at 34, the widest line at 10 and the point at -46.
  const float w = size * 0.5f, top = size * 0.34f, girdle = size * 0.1f, bottom = -size * 0.46f;
  const float table = w * 0.5f;
  p.FillPolygon({{-w, girdle}, {-table, top}, {table, top}, {w, girdle}}, Palette::kRubyLight);
  p.FillPolygon({{-w, girdle}, {w, girdle}, {0, bottom}}, Palette::kRuby);
  p.FillPolygon({{-w * 0.35f, girdle}, {w * 0.35f, girdle}, {0, bottom}}, Palette::kRubyDeep);
  p.FillPolygon({{-table, top}, {table, top}, {w * 0.35f, girdle}, {-w * 0.35f, girdle}}, Palette::kRuby);
  p.FillCircle({-w * 0.45f, top * 0.55f}, size * 0.06f, Palette::kWhite.WithAlpha(0.85f));
}
}  // namespace

GameObject* MakeRuby(GameObject* parent, float size) {
  GameObject* gem = parent->engine().CreateObject("Ruby", parent);
  gem->size = {size, size};
  auto* image = gem->AddComponent<Image>();
  image->color = Palette::kRuby.WithAlpha(0);  // the paint draws the gem
  // Size is captured by value because the painter is kept in the image after this call returns.
  image->paint = [size](ShapePainter& p) { PaintGem(p, size); };
  return gem;
}

GameObject* MakeFlyingRuby(GameObject* parent) {
  GameObject* ruby = MakeRuby(parent, kFlyingRubySize);
  ruby->name = "FlyingRuby";
  return ruby;
}

GameObject* MakeClaimedRuby(GameObject* parent) {
  GameObject* ruby = MakeRuby(parent, kClaimedRubySize);
  ruby->name = "FlyingRuby";
  return ruby;
}

GameObject* MakeRubyBalance(GameObject* parent, Vec2 centre) {
  Engine& engine = parent->engine();
  // The gem's centre sits half a pill height in from the left end: 52 - 19 = 33 left of centre.
  const float gemX = centre.x - kBalanceSize.x / 2 + kBalanceSize.y / 2;
  GameObject* root = engine.CreateObject("RubyBalance", parent);
  root->tag = CoinFlyController::BALANCE_TAG;
  root->localPosition = {gemX, centre.y, 0};
  // Children are placed relative to the root, which sits on the gem, so the pill shifts back by
  // 33.
  const Vec2 pillCentre{centre.x - gemX, 0};
  UiBuilder::MakePanel(root, "BalanceShadow", {pillCentre.x, -3}, kBalanceSize, Palette::kShadow, kBalanceSize.y / 2);
  UiBuilder::MakePanel(root, kBalancePill, pillCentre, kBalanceSize, Palette::kInkVeil, kBalanceSize.y / 2);
  MakeRuby(root, kBalanceGem);
  // The label is narrowed by the gem's 30 and shifted right by half of it, so both label and pill
  // end at x = 85.
  TextLabel* label =
      UiBuilder::MakeLabel(root, "BalanceText", "", {pillCentre.x + kBalanceGem / 2, 0},
                           {kBalanceSize.x - kBalanceGem, kBalanceSize.y}, kBalanceFont, Palette::kCream);
  label->gameObject().AddComponent<CurrencyBallance>();
  return root;
}

}  // namespace Lumora::RubyTemplates
