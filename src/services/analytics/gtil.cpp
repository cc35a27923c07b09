#include "services/analytics/gtil.h"

#include <nlohmann/json.hpp>

#include "config/service_settings.h"
#include "engine/debugger.h"
#include "engine/service_context.h"
#include "engine/web_client.h"
#include "storage/pref_access.h"

namespace Lumora {
namespace {

void StoreReportId(const WebResponse& response) {
  if (!response.ok || response.body.empty()) return;
  const nlohmann::json doc = nlohmann::json::parse(response.body, nullptr, false);
  if (doc.is_discarded() || !doc.is_object() || !doc.contains("reportId")) return;
  const nlohmann::json& id = doc["reportId"];
  WritePref(PrefCatalog::Ri, id.is_string() ? id.get<std::string>() : id.dump());
}

}  // namespace

void GTil::Init(Component* /*host*/) {
  const std::string& url = ServiceSettings::Current().reportUrl;
  WebClient* web = ServiceContext::Current().web;
  if (url.empty() || !web) return;
  web->Get(url, [](const WebResponse& response) {
    try {
      StoreReportId(response);
    } catch (const std::exception& e) {
      Debugger::Log(std::string("report fetch: ") + e.what());
    }
  });
}

}  // namespace Lumora
