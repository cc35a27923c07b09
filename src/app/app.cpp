#include "app/app.h"

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/game_loop.h"
#include "app/notify_tool.h"
#include "app/started_wall_clock.h"
#include "config/ad_settings.h"
#include "config/service_settings.h"
#include "config/settings.h"
#include "engine/debugger.h"
#include "tools/economy_tool.h"
#include "tools/levels_tool.h"
#include "tools/prefs_tool.h"

namespace Lumora {

namespace {

// Where this program's file is: started from the PATH or the menu, argv[0] is a bare name,
// which says nothing of the folder the content sits beside (nor what a timer should run).
std::string ExecutablePath(const char* argv0) {
  std::error_code ec;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec || self.empty() ? std::string(argv0) : self.string();
}

// A launcher may start us with an empty argument vector, or with null entries in it.
std::vector<std::string> ArgumentsOf(int argc, char** argv) {
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i)
    if (argv[i]) args.emplace_back(argv[i]);
  return args;
}

// Reads the settings file and the service settings the command line points at; an error is the
// one line the player sees before the usage.
std::optional<std::string> LoadSettings(const CommandLine& cl, const char* executable, Settings& settings) {
  const std::filesystem::path configFile =
      cl.configFile ? std::filesystem::path(*cl.configFile) : Settings::DefaultConfigFile();
  if (cl.configFile || std::filesystem::exists(configFile)) {
    if (auto error = settings.LoadFile(configFile)) return error;
  }
  if (cl.renderer) {
    nlohmann::json& window = settings.values["window"];
    if (!window.is_object()) window = nlohmann::json::object();
    window["renderer"] = *cl.renderer;
  }
  settings.dataDir = cl.dataDir ? std::filesystem::path(*cl.dataDir) : Settings::DefaultDataDir();
  settings.contentDir = cl.contentDir ? std::filesystem::path(*cl.contentDir) : Settings::FindContentDir(executable);
  Debugger::Log("content from " + settings.contentDir.string());
  if (auto error = ServiceSettings::Read(settings, ServiceSettings::Current()))
    return configFile.string() + ": " + *error;
  return AdSettings::Read(settings, AdSettings::Current());
}

int RunTool(const CommandLine& cl, Settings& settings, const char* executable, std::optional<double> now) {
  const std::string& tool = cl.positional.front();
  const std::vector<std::string> toolArgs(cl.positional.begin() + 1, cl.positional.end());
  if (tool == "prefs") return RunPrefsTool(toolArgs, settings);
  if (tool == "levels") return RunLevelsTool(toolArgs, settings);
  if (tool == "economy") return RunEconomyTool(toolArgs, settings);
  if (tool == "notify") return RunNotifyTool(toolArgs, settings, executable, now);
  std::fprintf(stderr, "lumora: unknown command '%s'\n%s", tool.c_str(), UsageText());
  return 2;
}

}  // namespace

int RunApp(int argc, char** argv) {
  // A launcher may start us with an empty argument vector: there is no name to go by then.
  const std::string executablePath = ExecutablePath(argc > 0 && argv[0] ? argv[0] : "lumora");
  const char* executable = executablePath.c_str();
  ParseResult parsed = ParseCommandLine(ArgumentsOf(argc, argv));
  if (parsed.error) {
    std::fprintf(stderr, "lumora: %s\n%s", parsed.error->c_str(), UsageText());
    return 2;
  }
  const CommandLine& cl = parsed.commandLine;
  if (cl.help) {
    std::fputs(UsageText(), stdout);
    return 0;
  }
  if (cl.version) {
    std::printf("lumora %s\n", LUMORA_VERSION);
    return 0;
  }
  Settings& settings = Settings::Current();
  settings.verbose = cl.verbose;
  Debugger::SetVerbose(cl.verbose);
  if (auto error = LoadSettings(cl, executable, settings)) {
    std::fprintf(stderr, "lumora: %s\n", error->c_str());
    return 2;
  }
  std::optional<double> now;
  if (cl.now && !(now = StartedWallClock::ParseLocal(*cl.now))) {
    std::fprintf(stderr, "lumora: --now needs a local time YYYY-MM-DDTHH:MM:SS, not '%s'\n%s", cl.now->c_str(),
                 UsageText());
    return 2;
  }
  if (!cl.positional.empty()) return RunTool(cl, settings, executable, now);
  if (std::error_code ec; cl.contentDir && !std::filesystem::is_directory(settings.contentDir / "levels", ec)) {
    std::fprintf(stderr, "lumora: --content-dir %s holds no levels/ folder\n%s", cl.contentDir->c_str(), UsageText());
    return 2;
  }
  return RunGame(settings, {cl.headless, cl.frames, cl.screenshot, cl.autoplay, cl.level, cl.record, cl.replay, now,
                            executable, cl.speak});
}

}  // namespace Lumora
