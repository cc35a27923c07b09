/*
 * Passes each message to the capture function when one is set, verbose or not.
 */
#include "engine/debugger.h"

#include <cstdio>

namespace Lumora {
namespace {
bool verbose = false;
std::function<void(const std::string&)> capture;
}  // namespace

void Debugger::Log(std::string_view message) {
  if (capture) capture(std::string(message));
  // A string_view need not end in a null, so its length goes along.
  if (verbose) std::fprintf(stderr, "[lumora] %.*s\n", static_cast<int>(message.size()), message.data());
}

void Debugger::SetVerbose(bool v) { verbose = v; }
bool Debugger::IsVerbose() { return verbose; }
void Debugger::SetCapture(std::function<void(const std::string&)> c) { capture = std::move(c); }

}  // namespace Lumora
