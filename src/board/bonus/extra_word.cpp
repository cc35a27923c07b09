/*
 * Takes in bonus words for one level: a new word is saved and counted at once while a copy of it
 * flies to the end point, and a word already found brings up a short message instead. ProcessWorld
 * is the entry and chooses between the two. The progress display is refreshed when a flight lands,
 * not when the count changes, so the bar moves as the word arrives. Tween and timer callbacks
 * carry each sequence on to its end.
 */
#include "board/bonus/extra_word.h"

#include <algorithm>

#include "board/bonus/extra_progress.h"
#include "board/level/cutils_geometry.h"
#include "board/level/mono_utils.h"
#include "board/swipe/text_preview.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/instance_slot.h"
#include "engine/prefs_store.h"
#include "engine/sound.h"
#include "engine/timer.h"
#include "engine/tween.h"
#include "engine/widgets.h"
#include "storage/game_state.h"
#include "storage/play_statistics.h"
#include "storage/prefs.h"
#include "storage/puzzle_slot.h"
#include "ui/access/narrator.h"
#include "ui/access/spoken_text.h"

namespace Lumora {

void ExtraWord::Awake() { instance = this; }

void ExtraWord::OnDestroy() { ForgetInstance(instance, this); }

void ExtraWord::Start() { StartCollecting(); }

void ExtraWord::StartCollecting() {
  // Both Start and ProcessWorld call this, in either order; the flag keeps a later call from
  // reloading the list or taking a different level's place.
  if (started_) return;
  started_ = true;
  // The level's place is taken once: the game state moves on to the next level as soon as
  // this one is won, while its last words may still be arriving.
  world = GameState::currentWorld;
  subWorld = GameState::currentSubWorld;
  level = GameState::currentLevel;
  dailyDay = GameState::currentDailyDay;
  // Words saved earlier for this puzzle are loaded too, so finding one again after a return counts
  // as a repeat.
  extraWords = PuzzleSlot{{world, subWorld, level}, dailyDay}.BonusWords();
  if (existMessage) {
    existMessageCG = existMessage->GetComponent<CanvasGroup>();
    existMessage->SetActive(false);
  }
  UpdateUI();
}

void ExtraWord::UpdateUI() {
  const int progress = Prefs::ExtraProgress(), target = Prefs::ExtraTarget();
  // The open light stays on for as long as progress is at or past the target, for example 20/20 or
  // 23/20.
  if (lightOpenEffect) lightOpenEffect->SetActive(progress >= target);
  if (buttonProgress) {
    buttonProgress->target = static_cast<float>(target);
    buttonProgress->current(static_cast<float>(progress));
  }
  if (buttonProgressText) buttonProgressText->text = std::to_string(progress) + "/" + std::to_string(target);
}

void ExtraWord::OnClaimed() { UpdateUI(); }

void ExtraWord::ProcessWorld(const std::string& word) {
  StartCollecting();  // a word in the very first frame comes before Start
  if (std::find(extraWords.begin(), extraWords.end(), word) != extraWords.end()) {
    // One message at a time: a repeat found while it shows is dropped, not queued.
    // OnMessageHideComplete clears the flag.
    if (isMessageShowing) return;
    isMessageShowing = true;
    ShowMessage(word);
    return;
  }
  FlyWord(word);
  AddNewExtraWord(word);  // the counts do not wait for the flight
  Sound::Play(BONUS_SOUND, BONUS_VOLUME);
}

void ExtraWord::FlyWord(const std::string& word) {
  // The flight is only for show; leaving here, or below for want of a label, does not stop the
  // caller from counting the word.
  if (!beginPoint || !endPoint) return;
  const Vec3 from = beginPoint->WorldPosition(), to = endPoint->WorldPosition();
  const Vec3 via = CUtils::GetMiddlePoint(from, to, WORD_FLIGHT_CURVE);
  MonoUtils* templates = MonoUtils::instance;
  GameObject* layer = templates && templates->textFlyTransform ? templates->textFlyTransform : &gameObject();
  GameObject* text = templates && templates->letter ? templates->letter(layer) : nullptr;
  TextLabel* label = text ? text->GetComponentInChildren<TextLabel>() : nullptr;
  if (!label) {
    if (text) engine().Destroy(text);
    return;
  }
  label->text = word;
  label->fontSize = WORD_FONT_SIZE;
  if (TextPreview::instance && TextPreview::instance->text)
    text->localScale = TextPreview::instance->text->gameObject().localScale;
  text->SetWorldPosition(from);
  // Flights can overlap, so this holds only the latest one; each callback captures its own object
  // instead.
  flyText = text;
  Tweens::MovePath(*text, from, via, to, WORD_FLIGHT_SECONDS).OnComplete([this, text] { OnTextMoveToComplete(text); });
}

// Appends without looking for duplicates, which ProcessWorld has already ruled out. The whole list
// is saved under the place captured at the start, not the game state's current one.
void ExtraWord::AddNewExtraWord(const std::string& word) {
  extraWords.push_back(word);
  {
    PrefsBatch batch;  // the word and both counters reach the disk together
    PuzzleSlot{{world, subWorld, level}, dailyDay}.SetBonusWords(extraWords);
    Prefs::SetExtraProgress(Prefs::ExtraProgress() + 1);
    Prefs::SetTotalExtraAdded(Prefs::TotalExtraAdded() + 1);
    PlayStatistics::CountBonusWord(word);
  }
  // Equality rather than >= makes this speak on the word that reaches the target and stay quiet on
  // those beyond it: with a target of 20, at 20 but not at 21.
  if (Prefs::ExtraProgress() == Prefs::ExtraTarget()) Narrator::Say(SpokenText::kBonusWordsFull);
}

void ExtraWord::OnTextMoveToComplete(GameObject* text) {
  UpdateUI();
  // UpdateUI has just run, so the word that fills the bar has already lit the open effect and the
  // turning light is skipped.
  if (lightEffect && !(lightOpenEffect && lightOpenEffect->activeSelf())) {
    lightEffect->SetActive(true);
    Tweens::Rotate(*lightEffect, lightEffect->localRotation + LIGHT_TURN_DEGREES, LIGHT_TURN_SECONDS)
        .OnComplete([this] { OnLightRotateComplete(); });
  }
  Tweens::Fade(*text, 0, WORD_FADE_SECONDS).SetIgnoreTimeScale();
  Timer::Schedule(this, WORD_FADE_SECONDS, [this, text] {
    // A newer word may have taken flyText during the fade; it is cleared only if it still points
    // to the object about to be destroyed.
    if (flyText == text) flyText = nullptr;
    engine().Destroy(text);
  });
}

void ExtraWord::OnLightRotateComplete() {
  if (lightEffect) lightEffect->SetActive(false);
}

void ExtraWord::ShowMessage(const std::string&) {
  if (!existMessage) {
    // With no message to show, the flag set by ProcessWorld is released at once; otherwise it
    // would stay set.
    OnMessageHideComplete();
    return;
  }
  existMessage->SetActive(true);
  // Starts from invisible so the fade-in runs its full range, followed by the hold, the fade-out
  // and the release of the flag.
  if (existMessageCG) existMessageCG->alpha = 0;
  Tweens::Fade(*existMessage, 1, MESSAGE_FADE_IN_SECONDS).OnComplete([this] {
    Timer::Schedule(this, MESSAGE_HOLD_SECONDS, [this] {
      Tweens::Fade(*existMessage, 0, MESSAGE_FADE_OUT_SECONDS).OnComplete([this] { OnMessageHideComplete(); });
    });
  });
}

void ExtraWord::OnMessageHideComplete() { isMessageShowing = false; }

}  // namespace Lumora
