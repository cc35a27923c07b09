#pragma once
// The lumora executable: parses the command line, then runs the game or a tool.
namespace Lumora {
int RunApp(int argc, char** argv);
}
