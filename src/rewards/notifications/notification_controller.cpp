/*
 * Schedules local notices when the player leaves and pays for the absence on return. OutGame
 * queues letter and ruby notices, saves what the later payment needs, raises onLeaving and stamps
 * the leaving time last. InGame reads that stamp, reveals letters and adds up gifts by the hours
 * passed, settles the absence, then cancels the pending notices and raises onReturned. The ingame
 * flag ties the two together, so that a start followed by a resume, or a pause followed by a quit,
 * is handled once.
 */
#include "rewards/notifications/notification_controller.h"

#include <cctype>
#include <random>

#include "content/level_loader.h"
#include "engine/debugger.h"
#include "engine/game_object.h"
#include "engine/instance_slot.h"
#include "engine/local_notifications.h"
#include "engine/prefs_store.h"
#include "engine/service_context.h"
#include "engine/timer.h"
#include "rewards/currency/promised_rubies.h"
#include "storage/csecure_prefs.h"
#include "storage/pref_access.h"
#include "storage/prefs.h"
#include "ui/toast.h"

namespace Lumora {
namespace {
using namespace PrefCatalog;

int RandomGift() {
  // One generator is seeded on the first call and kept for the run; both bounds, 5 and 7, can come
  // up.
  static std::mt19937 random{std::random_device{}()};
  return std::uniform_int_distribution<int>(5, 7)(random);
}

constexpr int kKeptHidden = 2;

bool HasLevelProgress() { return CSecurePrefs::HasKey(LevelProgress.prefix); }

std::string FormatTotal(int total) {
  // The message must contain "{0}": with no match, find gives npos and replace throws.
  std::string text = NotificationController::RETURN_MESSAGE;
  return text.replace(text.find("{0}"), 3, std::to_string(total));
}

}  // namespace

std::optional<std::pair<int, int>> NotificationController::GetUnlockLetterIndex(
    const std::vector<std::string>& progress, int numPass) {
  // The scan runs to the end even after the cell is found, because the total of hidden cells
  // decides whether it may be given. With rows "010" and "00" four cells are hidden: numPass 0
  // gives {0, 0}, numPass 1 gives {0, 2}, and numPass 2 gives none, as 4 - 2 is not above
  // kKeptHidden.
  int hidden = 0;
  std::optional<std::pair<int, int>> candidate;
  for (int row = 0; row < static_cast<int>(progress.size()); ++row)
    for (int column = 0; column < static_cast<int>(progress[row].size()); ++column)
      if (progress[row][column] == '0') {
        if (hidden == numPass) candidate = {row, column};
        ++hidden;
      }
  // Two cells at least stay hidden after this one: a notice never hands over a level's
  // finish, and a level down to its last two cells gets no letter.
  if (!candidate || hidden - numPass <= kKeptHidden) return std::nullopt;
  return candidate;
}

std::optional<char> NotificationController::GetUnlockLetter(int numPass) const {
  const auto cell = GetUnlockLetterIndex(Prefs::GetLevelProgress(), numPass);
  if (!cell) return std::nullopt;
  const std::optional<std::vector<std::string>> answers =
      Utils::BoardAnswers(Prefs::UnlockedWorld(), Prefs::UnlockedSubWorld(), Prefs::UnlockedLevel());
  // Saved progress and the level's answers are loaded separately, so the row is checked against
  // the answers before it is used as an index.
  if (!answers || cell->first >= static_cast<int>(answers->size())) return std::nullopt;
  const std::string& answer = (*answers)[static_cast<std::size_t>(cell->first)];
  const auto at = static_cast<std::size_t>(cell->second);
  if (at >= answer.size()) return std::nullopt;  // the progress does not fit this level
  // The cast to unsigned char matters: toupper is undefined for a negative char other than EOF.
  return static_cast<char>(std::toupper(static_cast<unsigned char>(answer[at])));
}

void NotificationController::UnlockLetter() { UnlockAnnouncedLetters(true, false); }

void NotificationController::UnlockAnnouncedLetters(bool first, bool second) {
  // Both cells as the leaving named them, before either is shown: the second notice named
  // the second hidden cell, and revealing the first must not make it name another.
  std::vector<std::string> progress = Prefs::GetLevelProgress();
  // With four hidden cells both are found here. Had the first been revealed before the second
  // lookup, only three would remain and numPass 1 would find none.
  const std::optional<std::pair<int, int>> cells[] = {first ? GetUnlockLetterIndex(progress, 0) : std::nullopt,
                                                      second ? GetUnlockLetterIndex(progress, 1) : std::nullopt};
  bool changed = false;
  for (const auto& cell : cells)
    if (cell) {
      progress[static_cast<std::size_t>(cell->first)][static_cast<std::size_t>(cell->second)] = '1';
      changed = true;
    }
  if (changed) Prefs::SetLevelProgress(progress);
}

void NotificationController::Push(const std::string& title, const std::string& text, double hours) {
  LocalNotifications* notifications = ServiceContext::Current().notifications;
  // Without a notification service nothing is sent, but the callers still save their flags and
  // amounts, so the return pays all the same.
  if (!notifications) return;
  notifications->Send({.title = title, .text = text}, hours * 3600.0);
}

void NotificationController::PushUnlockLetter(char letter, double hours) {
  Push("Unlock letter", std::string("We unlocked a letter ") + letter + " for you. Open the game and continue :)",
       hours);
}

int NotificationController::PushFreeRuby(double hours) {
  // The amount is returned as well as put in the text, so that the caller can save the very number
  // the notice names.
  const int n = randomGift ? randomGift() : RandomGift();
  Push("Ruby gift", "You got " + std::to_string(n) + " free rubies. Let's play and challenge yourself", hours);
  return n;
}

void NotificationController::PushSpinnerUnlocked(double hours) {
  Push("Spinner Unlocked", "You have unlocked a free spinner. Let's spin and get rewards!", hours);
}
void NotificationController::PushQuizUnlocked(double hours) {
  Push("Trivia Unlocked", "You have unlocked a Trivia quiz. Answer correctly to win gems!", hours);
}
void NotificationController::PushBaloonUnlocked(double hours) {
  Push("Balloon Ready", "A hint balloon is ready. Pop it to reveal a letter!", hours);
}

void NotificationController::OutGame() {
  // Cleared first, so a quit that follows a pause does not queue the notices and move the leaving
  // time again.
  ingame = false;
  bool letterSent = false;
  if (HasLevelProgress()) {
    const std::optional<char> first = GetUnlockLetter(0);
    if (first) {
      PushUnlockLetter(*first, NOTI_DELAY_1);
      WritePref(IsNoti1Enabled, 1);
    }
    if (const std::optional<char> second = GetUnlockLetter(1)) {
      PushUnlockLetter(*second, first ? NOTI_DELAY_2 : NOTI_DELAY_1);
      WritePref(IsNoti2Enabled, 1);
      letterSent = true;
    }
    letterSent = letterSent || first.has_value();
  }
  if (!letterSent) {
    PushFreeRuby(NOTI_DELAY_1);
    PushFreeRuby(NOTI_DELAY_2);
  }
  // These five amounts are saved for InGame, which pays what the notices promised and does not
  // draw new numbers.
  WritePref(Noti3Ruby, PushFreeRuby(NOTI_DELAY_3));
  WritePref(Noti4Ruby, PushFreeRuby(NOTI_DELAY_4));
  WritePref(Noti5Ruby, PushFreeRuby(NOTI_DELAY_5));
  WritePref(Noti6Ruby, PushFreeRuby(NOTI_DELAY_6));
  WritePref(Noti7Ruby, PushFreeRuby(NOTI_DELAY_7));
  onLeaving.Raise();
  Absence::MarkLeft();
}

void NotificationController::InGame() {
  if (ingame) return;
  ingame = true;
  // Read before Settle removes the stamp; the copy serves the payments below and the listeners of
  // onReturned.
  const std::optional<Absence> absence = Absence::Read();
  if (absence) {
    int total = 0;
    {
      // The letters shown, the gifts owed and the absence settled go to disk together, so a
      // run killed anywhere around here pays the absence once: now, or at the next start.
      PrefsBatch batch;
      // The two letters are judged apart: 50 hours is past NOTI_DELAY_2 (48) but not NOTI_DELAY_1
      // (72), so only the second cell can be shown.
      if (HasLevelProgress())
        UnlockAnnouncedLetters(absence->Exceeds(NOTI_DELAY_1) && ReadPref(IsNoti1Enabled),
                               absence->Exceeds(NOTI_DELAY_2) && ReadPref(IsNoti2Enabled));
      const std::pair<double, const PrefKey<int>*> gifts[] = {{NOTI_DELAY_3, &Noti3Ruby},
                                                              {NOTI_DELAY_4, &Noti4Ruby},
                                                              {NOTI_DELAY_5, &Noti5Ruby},
                                                              {NOTI_DELAY_6, &Noti6Ruby},
                                                              {NOTI_DELAY_7, &Noti7Ruby}};
      // Gifts add up: after 200 hours the 96 and 168 hour steps are both passed, so saved amounts
      // of 6 and 5 make 11. A step must be exceeded, not just reached; the 720 hour one relies on
      // beyondLongest, since hours is capped at that value.
      for (const auto& [hours, key] : gifts)
        if (absence->Exceeds(hours)) total += ReadPref(*key);
      PromisedRubies::Promise(total);
      WritePref(IsNoti1Enabled, 0);
      WritePref(IsNoti2Enabled, 0);
      Absence::Settle();
    }
    // Paid once the batch has closed, so the promise is already recorded when the payment starts.
    PromisedRubies::Pay(total);
    if (total >= 1) ShowReturnMessage(total);
  }
  if (LocalNotifications* notifications = ServiceContext::Current().notifications) notifications->CancelAll();
  // Listeners must use the absence passed here, because a new Absence::Read would find no stamp.
  onReturned.Raise(absence);
}

void NotificationController::ShowReturnMessage(int total) {
  if (toast) toast->Show(FormatTotal(total), TOAST_SECONDS);
  if (Confetti) {
    Confetti->SetActive(true);
    Timer::Schedule(this, TOAST_SECONDS, [this] {
      // Confetti is tested again when the timer fires, since the pointer may have been cleared in
      // the meantime.
      if (Confetti) Confetti->SetActive(false);
    });
  }
}

void NotificationController::Awake() { instance = this; }
void NotificationController::Start() { InGame(); }
void NotificationController::OnDestroy() { ForgetInstance(instance, this); }

void NotificationController::OnApplicationPause(bool paused) {
  if (paused) OutGame();
  else InGame();
}

void NotificationController::OnApplicationQuit() {
  if (ingame) OutGame();
}

}  // namespace Lumora
