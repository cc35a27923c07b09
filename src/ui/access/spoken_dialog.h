#pragma once
// A dialog told in words when it opens: its title, its texts in reading order and its buttons.
#include <string>

namespace Lumora {

class Dialog;

namespace SpokenDialog {
std::string Describe(const Dialog& dialog);
// Says it (a dialog shows itself through this).
void Announce(const Dialog& dialog);
}  // namespace SpokenDialog

}  // namespace Lumora
