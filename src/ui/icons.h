#pragma once
// Button icons drawn in code, in the local units of a square button centred on its origin.
#include "engine/math_types.h"

namespace Lumora {
class ShapePainter;
namespace Icons {
void Back(ShapePainter& painter, float size);
void Shuffle(ShapePainter& painter, float size);
void Star(ShapePainter& painter, float x, float y, float radius);
void Star(ShapePainter& painter, float x, float y, float radius, Color color);
void SoundOn(ShapePainter& painter, float size);
void SoundOff(ShapePainter& painter, float size);
void Bulb(ShapePainter& painter, float size);        // a hint
void BulbVideo(ShapePainter& painter, float size);   // a hint, with a play mark
void BonusWords(ShapePainter& painter, float size);  // three letter tiles under a star
void Cross(ShapePainter& painter, float size);
void Pause(ShapePainter& painter, float size);
// A padlock, a tick and a folded map, in the colour given (locked tiles draw them dim).
void Lock(ShapePainter& painter, float size, Color color);
void Check(ShapePainter& painter, float size, Color color);
void Map(ShapePainter& painter, float size);
void Info(ShapePainter& painter, float size);
void Home(ShapePainter& painter, float size);
void Gear(ShapePainter& painter, float size);
// The paid powers: one letter tile with a finger's dot on it; a row of three revealed tiles.
void ChosenLetter(ShapePainter& painter, float size);
void WholeWord(ShapePainter& painter, float size);
void Shop(ShapePainter& painter, float size);        // a shopping bag
void Statistics(ShapePainter& painter, float size);  // three bars
}  // namespace Icons
}  // namespace Lumora
