#pragma once
// Failures in game code stay where they happen: a throwing task, sequence, tween callback,
// event listener or component hook is logged through Debugger::Log and the frame goes on.
#include <exception>
#include <string>
#include <string_view>

#include "engine/debugger.h"

namespace Lumora {

// Runs `work`; true when it returned normally. An exception it threw is logged as
// "<what> of '<subject>' failed: <reason>" (the subject part only when one is given).
template <class Work>
bool RunContained(Work&& work, std::string_view what, std::string_view subject = {}) {
  auto log = [&](std::string_view reason) {
    std::string line(what);
    if (!subject.empty()) line.append(" of '").append(subject).append("'");
    line.append(" failed");
    if (!reason.empty()) line.append(": ").append(reason);
    Debugger::Log(line);
  };
  try {
    work();
    return true;
  } catch (const std::exception& e) {
    log(e.what());
  } catch (...) {
    log({});
  }
  return false;
}

}  // namespace Lumora
