/*
 * Plays the clip named in one field at the volume in another.
 */
#include "rewards/currency/win_animarion_sounds.h"

#include "engine/sound.h"

namespace Lumora {

void WinAnimarionSounds::PlayWobbleSound() { Sound::Play(WobbleClip, Thisaudiosource); }

}  // namespace Lumora
