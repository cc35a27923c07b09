#include "tools/prefs_tool.h"

#include <cstdio>

namespace Lumora {
int RunPrefsTool(const std::vector<std::string>&, const Settings&) {
  std::fprintf(stderr, "lumora prefs: not available yet\n");
  return 1;
}
}  // namespace Lumora
