#pragma once
// The travel journal: a page for every city of the journey, with its picture, its stamp once
// it is finished, its line, and the stars its levels have earned. Left and right (the arrow
// keys or the buttons) turn the pages; it opens on the latest city reached.
namespace Lumora {
class Engine;
namespace JournalScreen {
inline constexpr const char* kPageName = "JournalPage";
inline constexpr const char* kStampName = "PageStamp";
inline constexpr const char* kPreviousButton = "PreviousPage";
inline constexpr const char* kNextButton = "NextPage";
}  // namespace JournalScreen
void BuildJournalScreen(Engine& engine);
}  // namespace Lumora
