/*
 * Drives the toast, the toggle, the tab dialog, the scene change and the paragraph text on the
 * fixture's canvas, reading their state back through their own accessors. Nothing happens in real
 * time: Frames steps the engine, so what hides, loads or reports later is checked only after
 * enough steps. Each test builds its widget afresh, and callbacks write into local lists whose
 * order is part of what is checked.
 */
#include "dialog_fixture.h"

#include <string>
#include <vector>

#include "ui/job_worker.h"
#include "ui/tab_dialog.h"
#include "ui/text_block.h"
#include "ui/toast.h"
#include "ui/toggle.h"

namespace Lumora {
namespace {

TEST_F(DialogFixture, AToastShowsForItsTimeAndANewOneReplacesIt) {
  Toast* toast = Toast::Create(canvas);
  EXPECT_FALSE(toast->IsShowing());
  toast->Show("Saved", 1.f);
  EXPECT_TRUE(toast->IsShowing());
  Frames(45);
  // The check after the next 30 frames falls 75 frames after the first Show. At 60 frames a second
  // the first toast's second would be over by then, the new one's only half gone.
  toast->Show("Bonus word!", 1.f);  // the first one's hide must not cut this one short
  Frames(30);
  EXPECT_TRUE(toast->IsShowing());
  EXPECT_EQ(toast->Text(), "Bonus word!");
  Frames(60);
  EXPECT_FALSE(toast->IsShowing());
}

TEST_F(DialogFixture, AToggleFlipsOnAClickAndTellsOnlyRealChanges) {
  std::vector<bool> told;
  Toggle* toggle = Toggle::Create(canvas, "Music", {240, 200}, true, [&](bool on) { told.push_back(on); });
  Click(toggle->gameObject());
  EXPECT_FALSE(toggle->isOn());
  Click(toggle->gameObject());
  toggle->SetIsOn(true);          // already on
  toggle->SetIsOn(false, false);  // quietly
  // The two clicks report false, then true. Setting true again changes nothing, and the quiet set
  // changes the state without a call.
  EXPECT_EQ(told, (std::vector<bool>{false, true}));
  EXPECT_FALSE(toggle->isOn());
  Show(DialogType::Ok, DialogShow::DONT_SHOW_IF_OTHERS_SHOWING);
  Settle();
  // The toggle is off here, so a click that got through the dialog would turn it on.
  Click(toggle->gameObject());  // under a dialog
  EXPECT_FALSE(toggle->isOn());
}

// Records which hooks a tab change calls.
class RecordingTabs : public TabDialog {
 public:
  std::vector<std::string> calls;

 protected:
  void TabVisible(int i) override { calls.push_back("visible " + std::to_string(i)); }
  void TabSelected(int i) override {
    calls.push_back("selected " + std::to_string(i));
    // Passed on so that TabDialog's own handling still runs under the recording.
    TabDialog::TabSelected(i);
  }
  void TabUnselected(int i) override {
    calls.push_back("unselected " + std::to_string(i));
    TabDialog::TabUnselected(i);
  }
};

TEST_F(DialogFixture, ChoosingATabShowsItsContentAloneAndTheSameTabAgainDoesNothing) {
  auto* tabs = engine.CreateObject("Tabs", canvas)->AddComponent<RecordingTabs>();
  for (int i = 0; i < 3; ++i)
    tabs->tabContents.push_back(engine.CreateObject("Content" + std::to_string(i), &tabs->gameObject()));
  tabs->SetCurrentTab(1);
  EXPECT_EQ(tabs->currentTab, 1);
  // The hooks run in index order, and each tab hears that it is visible before it hears whether it
  // is selected.
  EXPECT_EQ(tabs->calls, (std::vector<std::string>{"visible 0", "unselected 0", "visible 1", "selected 1", "visible 2",
                                                   "unselected 2"}));
  EXPECT_FALSE(tabs->tabContents[0]->activeSelf());
  EXPECT_TRUE(tabs->tabContents[1]->activeSelf());
  EXPECT_FALSE(tabs->tabContents[2]->activeSelf());
  tabs->calls.clear();
  tabs->SetCurrentTab(1);
  EXPECT_TRUE(tabs->calls.empty());
}

TEST_F(DialogFixture, EveryScreenSaysWhenItIsEntered) {
  ASSERT_NE(JobWorker::instance, nullptr);
  std::vector<std::string> entered;
  engine.LoadScene("Next", [](Engine& e) { DialogLayer::Create(UiBuilder::MakeCanvas(e), nullptr); });
  Frames(1);  // the old screen goes, the new one is built
  ASSERT_NE(JobWorker::instance, nullptr);
  // Subscribed between the two frames: the new screen's worker exists by now, and its entering is
  // told on the next frame.
  JobWorker::instance->onEnterScene.Subscribe([&](const std::string& scene) { entered.push_back(scene); });
  Frames(1);
  EXPECT_EQ(entered, (std::vector<std::string>{"Next"}));
}

TEST_F(DialogFixture, AParagraphBreaksIntoLinesThatFitItsWidth) {
  GameObject* box = engine.CreateObject("Paragraph", canvas);
  box->size = {200, 100};
  auto* text = box->AddComponent<TextBlock>();
  text->SetText("one two three four five six seven eight nine ten");
  ASSERT_GT(text->lines().size(), 1u);
  std::string joined;
  for (const std::string& line : text->lines()) {
    EXPECT_LE(engine.MeasureText(line, text->fontSize, text->bold).x, 200.f) << line;
    joined += (joined.empty() ? "" : " ") + line;
  }
  // Joining the lines with single spaces must give back the whole text, so a break replaces a
  // space and loses no word.
  EXPECT_EQ(joined, text->text());
  text->SetText("short");
  EXPECT_EQ(text->lines(), (std::vector<std::string>{"short"}));
}

}  // namespace
}  // namespace Lumora
