#pragma once
// Runs a program to its end: started directly with an argument vector (looked up on PATH,
// never through a shell), its output left alone, its exit awaited.
#include <optional>
#include <string>
#include <vector>

namespace Lumora {

// The program's exit status; -1 when it could not start or did not exit normally.
int RunAndWait(const std::vector<std::string>& argv);
// What the program printed, when it started and exited with status 0; its errors are dropped.
std::optional<std::string> RunAndRead(const std::vector<std::string>& argv);

}  // namespace Lumora
