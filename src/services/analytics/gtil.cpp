#include "services/analytics/gtil.h"

#include <memory>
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

// One fetch at a time: a screen that starts while the last one is still out asks nothing
// more of a server that is slow to answer. The mark lives as long as the fetch's completion,
// so a client that drops it unanswered (it closed) frees the slot too.
struct FetchMark;
const FetchMark* inFlight = nullptr;
struct FetchMark {
  FetchMark() { inFlight = this; }
  ~FetchMark() { Done(); }
  FetchMark(const FetchMark&) = delete;
  FetchMark& operator=(const FetchMark&) = delete;
  void Done() const {
    if (inFlight == this) inFlight = nullptr;
  }
};

}  // namespace

void GTil::Init(Component* /*host*/) {
  const std::string& url = ServiceSettings::Current().reportUrl;
  WebClient* web = ServiceContext::Current().web;
  if (url.empty() || !web || inFlight) return;
  WebRequest request;
  request.url = url;
  request.lane = WebRequest::Lane::Lookup;
  web->Send(std::move(request), [mark = std::make_shared<const FetchMark>()](const WebResponse& response) {
    mark->Done();
    try {
      StoreReportId(response);
    } catch (const std::exception& e) {
      Debugger::Log(std::string("report fetch: ") + e.what());
    }
  });
}

}  // namespace Lumora
