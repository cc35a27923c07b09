#pragma once
// The one diagnostic sink: printed to stderr when verbose, discarded otherwise.
#include <functional>
#include <string>
#include <string_view>

namespace Lumora {

class Debugger {
 public:
  static void Log(std::string_view message);
  static void SetVerbose(bool verbose);
  static bool IsVerbose();
  // Tests capture log lines here; pass an empty function to stop capturing.
  static void SetCapture(std::function<void(const std::string&)> capture);
};

}  // namespace Lumora
