#include "engine/service_context.h"

namespace Lumora {
namespace {
ServiceContext fallbackContext;
ServiceContext* installed = &fallbackContext;
}  // namespace

ServiceContext& ServiceContext::Current() { return *installed; }
void ServiceContext::Install(ServiceContext* context) { installed = context ? context : &fallbackContext; }

}  // namespace Lumora
