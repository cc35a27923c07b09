// The board's hints: a free reveal of the next hidden letter of the shortest unfound answer.
#include <algorithm>

#include "board/level/line_word.h"
#include "board/level/word_region.h"
#include "board/spoken/spoken_board.h"
#include "engine/debugger.h"
#include "engine/prefs_store.h"
#include "engine/service_context.h"
#include "engine/sound.h"
#include "services/analytics/analytics_events.h"
#include "storage/game_state.h"
#include "storage/play_statistics.h"
#include "storage/prefs.h"
#include "storage/puzzle_slot.h"

namespace Lumora {

void WordRegion::HintClick() {
  ShowHintDrevak();
  Sound::PlayButton();  // also when there was nothing left to reveal
}

void WordRegion::ShowHintDrevak() {
  // Rows are sorted shortest first, so the first unfound one is the shortest answer left.
  const auto line = std::find_if(lines.begin(), lines.end(), [](const LineWord* l) { return !l->isShown; });
  if (line == lines.end()) return;
  PrefsBatch batch;  // the letter, the level's hint count and the record of play together
  const std::string before = (*line)->GetProgress();
  (*line)->ShowHint();
  SpokenBoard::SayHint(**line, before);
  CheckGameComplete();
  PuzzleSlot::Current().AddHintUsed();
  PlayStatistics::CountHint();
  Sound::Play(LETTER_REVEALED_SOUND);
}

void WordRegion::ShowAdForHint() {
  RewardedAds* ads = ServiceContext::Current().rewardedAds;
  if (!ads || !ads->HasRewardAdLoaded()) {
    Debugger::Log("no rewarded video to show now; the hint offer does nothing");
    return;
  }
  // The answer comes on a later frame: it goes to the board showing then, if there is one.
  ads->PlayRewardAd(HINT_AD_PLACEMENT, [](RewardCallbackData data) {
    if (WordRegion::instance) WordRegion::instance->HintWithAdClick(data);
  });
}

void WordRegion::HintWithAdClick(RewardCallbackData data) {
  if (data != RewardCallbackData::Earned) return;
  ShowHintDrevak();
  AnalyticsEvents::RewardedAdViewedAtHint();
}

}  // namespace Lumora
