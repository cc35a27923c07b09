/*
 * Opens the configured store page and privacy policy through the running game's URL opener, and
 * logs a line when the address is empty or no opener is set.
 */
#include "config/external_pages.h"

#include <string>

#include "config/service_settings.h"
#include "engine/debugger.h"
#include "engine/service_context.h"
#include "engine/url_opener.h"

namespace Lumora::ExternalPages {
namespace {

bool OpenPage(const std::string& url, const char* what) {
  if (url.empty()) {
    Debugger::Log(std::string("no ") + what + " configured (settings: urls)");
    return false;
  }
  UrlOpener* opener = ServiceContext::Current().urlOpener;
  if (!opener) {
    Debugger::Log(std::string("cannot open the ") + what + ": no URL opener in this run");
    return false;
  }
  return opener->Open(url);
}

}  // namespace

// Tells whether an address is configured, not whether it can be opened: OpenStorePage may still
// return false without an opener.
bool HasStorePage() { return !ServiceSettings::Current().storeUrl.empty(); }
bool OpenStorePage() { return OpenPage(ServiceSettings::Current().storeUrl, "store page"); }
bool OpenPrivacyPolicy() { return OpenPage(ServiceSettings::Current().privacyPolicyUrl, "privacy policy"); }

}  // namespace Lumora::ExternalPages
