/*
 * Keeps one switch for the whole program, off until Set changes it.
 */
#include "engine/reduced_motion.h"

namespace Lumora::ReducedMotion {
namespace {
bool on = false;
}  // namespace
bool IsOn() { return on; }
void Set(bool value) { on = value; }
}  // namespace Lumora::ReducedMotion
