// A player with the keyboard and the voice alone claims the bonus words' rubies and the day's
// reward: Tab goes from control to control, each heard by name, Enter presses the one the voice
// named, and the balance is what the voice said it is. Nothing on screen is looked at but what
// the player heard; the words typed are words any English speaker knows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "../game_screen_fixture.h"
#include "engine/prefs_store.h"
#include "rewards/currency/coin_fly_controller.h"
#include "rewards/currency/currency_controller.h"
#include "rewards/currency/ruby_templates.h"
#include "rewards/daily/local_date_form.h"
#include "rewards/notifications/push_notification_rewards_claim_panel.h"
#include "storage/prefs.h"
#include "support/recording_speech.h"
#include "ui/access/narrator.h"
#include "ui/access/spoken_focus.h"
#include "ui/access/spoken_text.h"
#include "ui/dialog_controller.h"

namespace Lumora {
namespace {

struct RewardsByEar : GameScreenFixture {
  RecordingSpeech speech;
  size_t heardUpTo = 0;
  std::string kept_;    // the sentence a match points into
  std::string ringed_;  // the control the voice named last
  RewardsByEar() {
    context.speech = &speech;
    Narrator::SetForcedOn(true);
    SpokenFocus::Install();
    CoinFlyController::Create(engine, RubyTemplates::MakeFlyingRuby);
  }
  ~RewardsByEar() override { Narrator::SetForcedOn(false); }

  // The next sentence not yet listened to, if one was said; the last control named is kept.
  std::optional<std::string> Next() {
    if (heardUpTo == speech.said.size()) return std::nullopt;
    const std::string& line = speech.said[heardUpTo++].text;
    static const std::regex control(R"(, (button|switch, (on|off)|slider, \d+ percent)$)");
    if (std::regex_search(line, control)) ringed_ = line;
    return line;
  }
  // Listens, over at most `frames` frames, until a sentence matches; what follows it is left
  // for the next listen.
  std::optional<std::smatch> HearWithin(int frames, const std::regex& wanted) {
    for (int frame = 0; frame <= frames; ++frame) {
      while (auto line = Next()) {
        kept_ = *line;
        std::smatch m;
        if (std::regex_search(kept_, m, wanted)) return m;
      }
      if (frame < frames) Frames(1);
    }
    return std::nullopt;
  }
  void Key(Lumora::Key key) {
    engine.input().Push(KeyDown{key, 0});
    Frames(1);
  }
  // Tabs on until the control last named matches `wanted` (the ring may be there already, as it
  // comes to a dialog's first choice); false when it never does.
  bool TabTo(const std::regex& wanted) {
    for (int tab = 0; tab < 30; ++tab) {
      Frames(1);
      while (Next()) {}
      if (std::regex_search(ringed_, wanted)) return true;
      Key(Key::Tab);
    }
    return false;
  }
  void Type(const std::string& word) {
    for (char c : word) {
      engine.input().Push(KeyDown{Key::Other, c});
      Frames(1);
    }
    Key(Key::Enter);
  }
  // The balance the voice says last over the frames ("Rubies: 55, 1 more.": the rubies land one
  // by one, each sentence cutting the one before short).
  std::optional<int> LastBalanceWithin(int frames) {
    std::optional<int> last;
    const std::regex balance(R"(^Rubies: (\d+)[,.])");
    for (int frame = 0; frame < frames; ++frame) {
      Frames(1);
      while (auto line = Next()) {
        std::smatch m;
        if (std::regex_search(*line, m, balance)) last = std::stoi(m[1].str());
      }
    }
    return last;
  }
};

TEST_F(RewardsByEar, TheBonusWordsRubiesAreClaimedByKeysAndVoiceAlone) {
  Prefs::SetExtraProgress(Prefs::ExtraTarget() - 1);  // one bonus word from a full bar
  OpenLevel(0, 0, 6);
  const int before = CurrencyController::GetBalance();
  // Words the player knows that are not among the board's: one is heard to be a bonus word.
  const std::vector<std::string>& answers = WordRegion::instance->answers;
  bool full = false;
  for (const std::string& word : WordRegion::instance->validWords) {
    if (std::find(answers.begin(), answers.end(), word) != answers.end()) continue;
    Type(word);
    full = HearWithin(30, std::regex(std::string(SpokenText::kBonusWordsFull))).has_value();
    if (full) break;
  }
  ASSERT_TRUE(full) << "the voice says the bonus words are full";

  ASSERT_TRUE(TabTo(std::regex(R"(^Bonus words, .*rubies to claim, button$)"))) << speech.Since(0);
  Key(Key::Enter);
  ASSERT_TRUE(HearWithin(30, std::regex(R"(^Bonus words\..*Buttons: .*CLAIM)"))) << "the dialog is described";
  ASSERT_TRUE(TabTo(std::regex(R"(^CLAIM, button$)"))) << speech.Since(0);
  Key(Key::Enter);
  const std::optional<int> balance = LastBalanceWithin(240);
  ASSERT_TRUE(balance) << speech.Since(0);
  EXPECT_GT(*balance, before);
  EXPECT_EQ(CurrencyController::GetBalance(), *balance);

  // Escape closes it and the keys spell again.
  Key(Key::Escape);
  Frames(30);
  EXPECT_FALSE(DialogController::instance->IsDialogShowing());
  Type(WordRegion::instance->answers.front());
  EXPECT_TRUE(HearWithin(5, std::regex(" found\\. ")));
}

struct DailyByEar : RewardsByEar {
  static constexpr double kDay = 86400;
  DailyByEar() {
    setenv("TZ", "UTC", 1);
    tzset();
    context.clock = &clock;
    clock.now = 1'780'000'000;
    PushNotificationRewardsClaimPanel::PushNotificationRewardReady = false;
    store->SetString("lastOpenedDate", LocalDateForm::SerialiseText(clock.now - kDay));
  }
  ~DailyByEar() override {
    unsetenv("TZ");
    tzset();
  }
};

TEST_F(DailyByEar, TheDaysRewardIsClaimedByKeysAndVoiceAlone) {
  SceneFlow::ShowHome(engine);
  const auto table =
      HearWithin(200, std::regex(R"(^Daily Rewards\. .*Buttons: (Day \d+, (\d+) rubies, today's reward)\.$)"));
  ASSERT_TRUE(table) << speech.Since(0);
  const std::string today = (*table)[1].str();
  const int promised = std::stoi((*table)[2].str());
  const int before = CurrencyController::GetBalance();

  ASSERT_TRUE(TabTo(std::regex("^" + today + ", button$"))) << speech.Since(0);
  Key(Key::Enter);
  ASSERT_TRUE(HearWithin(5, std::regex("^Today's reward: " + std::to_string(promised) + " rubies\\.$")));
  const std::optional<int> balance = LastBalanceWithin(240);
  ASSERT_TRUE(balance) << speech.Since(0);
  EXPECT_EQ(*balance, before + promised);
  EXPECT_EQ(CurrencyController::GetBalance(), *balance);

  ASSERT_TRUE(TabTo(std::regex("^Close, button$"))) << speech.Since(0);
  Key(Key::Enter);
  Frames(30);
  EXPECT_FALSE(DialogController::instance->IsDialogShowing());
  EXPECT_EQ(CurrencyController::GetBalance(), before + promised);  // paid once
}

}  // namespace
}  // namespace Lumora
