/*
 * Reads the arguments left to right into a CommandLine and holds the usage text. Most options are
 * matched by name, and those with a value take the next argument. The first bad option ends the
 * pass with the error set and the fields read so far left filled, so a caller must check error
 * first. After the first word that is no option, the rest is collected for a tool, apart from four
 * options that are still read there.
 */
#include "app/command_line.h"

#include "platform/portable/renderer_choice.h"
#include "storage/number_text.h"

namespace Lumora {
namespace {
// Zero passes, so `--frames 0` is accepted; a negative number gives nullopt, just like text that
// ParseNumber refuses.
std::optional<int> ParseCount(const std::string& text) {
  const auto value = ParseNumber<int>(text);
  return value && *value >= 0 ? value : std::nullopt;
}
}  // namespace

// One string literal, so the pointer stays valid for the whole run. Nothing ties it to
// ParseCommandLine: an option added there needs its line here too.
const char* UsageText() {
  return "usage: lumora [options]\n"
         "       lumora prefs dump | get KEY | set KEY VALUE\n"
         "       lumora levels check | layout --level W/S/L --board WxH | define WORD\n"
         "       lumora economy       the rubies earned and spent, city by city (a model)\n"
         "       lumora levels generate [--out DIR] [--definitions FILE] (lumora levels --help)\n"
         "       lumora notify --deliver ID | --deliver-due | --list\n"
         "options:\n"
         "  --help               show this help and exit\n"
         "  --version            show the version and exit\n"
         "  --data-dir DIR       where saved data lives (default ~/.local/share/lumora)\n"
         "  --config FILE        settings file, JSON (default ~/.config/lumora/settings.json)\n"
         "  --content-dir DIR    level data and fonts\n"
         "  --level W/S/L        start at this world/sub-world/level\n"
         "  --renderer MODE      auto (default), gpu or software: what draws the window\n"
         "  --verbose            print diagnostics to stderr\n"
         "  --headless           run without a window\n"
         "  --speak              describe the game aloud (speech-dispatcher), whatever the setting\n"
         "  --frames N           stop after N frames\n"
         "  --screenshot FILE    write the last frame as PNG\n"
         "  --autoplay N         play N levels by itself (in a window as a demo, or headless)\n"
         "  --record FILE        write the play's input to FILE as JSON lines\n"
         "  --replay FILE        feed the input recorded in FILE back, frame by frame\n"
         "  --now YYYY-MM-DDTHH:MM:SS  start the wall clock (daily rewards, absences) at this local\n"
         "                       time, honouring TZ; it runs on from there\n";
}

// Expects the arguments without the program name; an empty list gives the defaults and no error.
// When an option is repeated, the later value replaces the earlier one.
ParseResult ParseCommandLine(const std::vector<std::string>& args) {
  ParseResult result;
  CommandLine& cl = result.commandLine;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Moves the loop's own index, so the value is not read again as an option. It takes whatever
    // comes next, dash or not: `--frames -5` hands "-5" to ParseCount, which refuses it.
    auto value = [&](std::optional<std::string>& out) {
      if (i + 1 >= args.size()) {
        result.error = "option " + arg + " needs a value";
        return false;
      }
      out = args[++i];
      return true;
    };
    auto count = [&](std::optional<int>& out) {
      std::optional<std::string> text;
      if (!value(text)) return false;
      out = ParseCount(*text);
      // arg still refers to the option, not to the value the index has moved on to.
      if (!out) result.error = "option " + arg + " needs a whole number, not '" + *text + "'";
      return out.has_value();
    };
    const bool global = arg == "--data-dir" || arg == "--config" || arg == "--content-dir" || arg == "--verbose";
    // With `levels layout --level 1/2/3 --data-dir d`, the tool gets layout, --level and 1/2/3,
    // while --data-dir is read here.
    if (!cl.positional.empty() && !global) {  // a tool's own arguments follow its name
      cl.positional.push_back(arg);
      continue;
    }
    bool ok = true;
    if (arg == "--help" || arg == "-h") cl.help = true;
    else if (arg == "--version") cl.version = true;
    else if (arg == "--verbose") cl.verbose = true;
    else if (arg == "--headless") cl.headless = true;
    else if (arg == "--speak") cl.speak = true;
    else if (arg == "--frames") ok = count(cl.frames);
    else if (arg == "--autoplay") ok = count(cl.autoplay);
    else if (arg == "--screenshot") ok = value(cl.screenshot);
    else if (arg == "--data-dir") ok = value(cl.dataDir);
    else if (arg == "--config") ok = value(cl.configFile);
    else if (arg == "--content-dir") ok = value(cl.contentDir);
    else if (arg == "--level") ok = value(cl.level);
    else if (arg == "--record") ok = value(cl.record);
    else if (arg == "--replay") ok = value(cl.replay);
    else if (arg == "--now") ok = value(cl.now);
    else if (arg == "--renderer") {
      ok = value(cl.renderer) && ParseRendererMode(*cl.renderer).has_value();
      // A refused mode is already stored, so it can be quoted; while cl.renderer is empty, the
      // missing-value message stands.
      if (cl.renderer && !ok)
        result.error = "option --renderer needs auto, gpu or software, not '" + *cl.renderer + "'";
    } else if (arg.starts_with("-")) {
      result.error = "unknown option " + arg;
      ok = false;
    } else cl.positional.push_back(arg);  // tools take their own flags after their name
    if (!ok) return result;
  }
  // Checked after the loop because the two may come in either order. Presence counts, not the
  // number: `--autoplay 0` conflicts too.
  if (cl.replay && cl.autoplay) result.error = "--replay and --autoplay cannot be used together: both play the game";
  return result;
}

}  // namespace Lumora
