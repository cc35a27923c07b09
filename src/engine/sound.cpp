#include "engine/sound.h"

namespace Lumora {
namespace {
Sound::Player player;
bool enabled = true;
}  // namespace

void Sound::SetPlayer(Player p) { player = std::move(p); }
void Sound::SetEnabled(bool e) { enabled = e; }
bool Sound::IsEnabled() { return enabled; }

void Sound::Play(std::string_view clip, float volume) {
  if (enabled && player) player(clip, volume, 0);
}

void Sound::PlayButton() { Play("click"); }

void Sound::PlayLetter(int indexInWord) {
  if (enabled && player) player("letter", 0.8f, indexInWord);
}

}  // namespace Lumora
