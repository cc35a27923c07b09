#include "tools/levels_tool.h"

#include <cstdio>

namespace Lumora {
int RunLevelsTool(const std::vector<std::string>&, const Settings&) {
  std::fprintf(stderr, "lumora levels: not available yet\n");
  return 1;
}
}  // namespace Lumora
