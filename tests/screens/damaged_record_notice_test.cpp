// A saved record that no longer decrypts is not taken silently for its default: the first
// screen that reads it says so at the foot of the screen.
#include "game_screen_fixture.h"
#include "rewards/currency/currency_controller.h"
#include "screens/save_notice.h"

namespace Lumora {
namespace {

using DamagedRecordNoticeTest = GameScreenFixture;

TEST_F(DamagedRecordNoticeTest, ABalanceThatNoLongerDecryptsIsReportedOnTheFirstScreen) {
  FakeServices::store->SetString("coins", "bm90IGEgY2lwaGVydGV4dA==");  // Base64, but no ciphertext of ours
  SaveNotice* notice = SaveNotice::Attach(engine);
  EXPECT_EQ(notice->shown(), "");
  OpenLevel(0, 0, 0);
  Frames(2);
  EXPECT_EQ(CurrencyController::GetBalance(), 50);
  EXPECT_EQ(notice->shown(), "Saved data was damaged: 1 record could not be read (the ruby balance among them)");
}

TEST_F(DamagedRecordNoticeTest, ASoundSaveSaysNothing) {
  SaveNotice* notice = SaveNotice::Attach(engine);
  OpenLevel(0, 0, 0);
  Frames(2);
  EXPECT_EQ(notice->shown(), "");
}

}  // namespace
}  // namespace Lumora
