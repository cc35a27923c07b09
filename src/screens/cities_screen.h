#pragma once
// The journey: every city in order, how far each is done, and a way into the ones reached.
namespace Lumora {
class Engine;
void BuildCitiesScreen(Engine& engine);
}
