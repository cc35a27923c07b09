#pragma once
// The look of rubies: the gem drawn in code, the flying ruby sprite and the balance display
// that screens place (the object tagged "RubyBalance", with its CurrencyBallance label).
#include "engine/math_types.h"

namespace Lumora {

class GameObject;

namespace RubyTemplates {
inline constexpr float kFlyingRubySize = 34;  // canvas pixels
// Claimed rubies start at half their size and shrink as they go: drawn large to be seen.
inline constexpr float kClaimedRubySize = 76;
inline constexpr Vec2 kBalanceSize{104, 38};
inline constexpr char kBalancePill[] = "BalancePill";  // the balance's pill, under the label

// A gem of `size` pixels centred on the new object.
GameObject* MakeRuby(GameObject* parent, float size);
// One flying ruby of a fly sequence (a template: a fresh sprite under `parent`).
GameObject* MakeFlyingRuby(GameObject* parent);
// One ruby of a bonus claim.
GameObject* MakeClaimedRuby(GameObject* parent);
// The balance display centred at `centre` (canvas pixels): a pill with the gem on its left
// and the balance beside it. The returned root is tagged "RubyBalance" and sits on the gem,
// where flying rubies land.
GameObject* MakeRubyBalance(GameObject* parent, Vec2 centre);
}  // namespace RubyTemplates

}  // namespace Lumora
