/*
 * Serves typed settings from one JSON object held in memory. The constructor fills it from the
 * cache file, Fetch asks for a new document, and OnAnswer swaps that in, saves it and raises
 * FetchCompleted. The getters go through Find, which turns a missing key or a wrong type into the
 * caller's default.
 */
#include "services/remote/web_remote_config.h"

#include <fstream>
#include <limits>
#include <sstream>

#include "engine/debugger.h"
#include "engine/main_thread_queue.h"
#include "engine/web_client.h"

namespace Lumora {
namespace {

// The range test comes before any conversion to int: 2147483648 is refused rather than wrapped. A
// number written as 3.0 is not an integer to the JSON library and is refused too.
bool IsInt(const nlohmann::json& v) {
  if (!v.is_number_integer()) return false;
  const auto n = v.get<long long>();
  return n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max();
}
bool IsBool(const nlohmann::json& v) { return v.is_boolean(); }
bool IsString(const nlohmann::json& v) { return v.is_string(); }

// Returns an object in every case, so lookups need no further check. A file that cannot be opened
// gives an empty one silently; unreadable content is logged first.
nlohmann::json ReadCache(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return nlohmann::json::object();
  std::stringstream text;
  text << in.rdbuf();
  nlohmann::json doc = nlohmann::json::parse(text.str(), nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    Debugger::Log("remote config: kept values in " + file.string() + " are unreadable; using defaults");
    return nlohmann::json::object();
  }
  return doc;
}

// Writes a neighbouring .tmp file and renames it over the cache, so a write that fails halfway
// leaves the previous values whole.
void WriteCache(const std::filesystem::path& file, const nlohmann::json& values) {
  if (file.empty()) return;
  std::error_code ec;
  // The error is not tested here: if the directory is missing, the stream below fails to open and
  // the flush check reports it.
  std::filesystem::create_directories(file.parent_path(), ec);
  const std::filesystem::path temp = file.string() + ".tmp";
  {
    std::ofstream out(temp, std::ios::trunc | std::ios::binary);
    out << values.dump(2);
    // Flushing here brings a write error to light while it can still stop the rename. The
    // enclosing block then closes the file before it is moved.
    if (!out.flush()) {
      Debugger::Log("remote config: cannot write " + temp.string());
      return;
    }
  }
  std::filesystem::rename(temp, file, ec);
  if (ec) Debugger::Log("remote config: cannot replace " + file.string() + ": " + ec.message());
}

}  // namespace

WebRemoteConfig::WebRemoteConfig(std::string url, std::filesystem::path cacheFile, WebClient* web,
                                 MainThreadQueue& mainThread)
    : url_(std::move(url)), cacheFile_(std::move(cacheFile)), web_(web), mainThread_(mainThread) {
  if (!cacheFile_.empty()) values_ = ReadCache(cacheFile_);
}

WebRemoteConfig::~WebRemoteConfig() = default;

void WebRemoteConfig::Fetch() {
  // The answer may come after this object is gone, so each callback asks the watch before it
  // touches a member.
  const Lifetime::Watch alive = lifetime_.watch();
  if (url_.empty() || !web_) {
    // Goes through the queue, so listeners are not called from inside Fetch. False tells them that
    // the values held have not changed.
    mainThread_.Post([this, alive] {
      if (alive.alive()) FetchCompleted.Raise(false);
    });
    return;
  }
  web_->Get(url_, [this, alive](const WebResponse& response) {
    if (alive.alive()) OnAnswer(response.body, response.ok, response.error);
  });
}

// Raises FetchCompleted once on every path, with true when a new document was taken over.
void WebRemoteConfig::OnAnswer(const std::string& body, bool ok, const std::string& error) {
  bool fresh = false;
  if (!ok) {
    Debugger::Log("remote config: fetch failed (" + error + "); keeping the last values");
  } else {
    nlohmann::json doc = nlohmann::json::parse(body, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
      Debugger::Log("remote config: the document is not a JSON object; keeping the last values");
    } else {
      // Replaces the whole object and merges nothing: a key missing from the new document goes
      // back to its default, even if the old one had it.
      values_ = std::move(doc);
      WriteCache(cacheFile_, values_);
      fresh = true;
    }
  }
  FetchCompleted.Raise(fresh);
}

// The pointer leads into values_ and does not outlast the next accepted document, so the getters
// copy the value at once. A missing key is silent; a wrong type, such as "5" in quotes for GetInt,
// is logged.
const nlohmann::json* WebRemoteConfig::Find(std::string_view key, const char* expected,
                                            bool typeMatches(const nlohmann::json&)) const {
  const auto it = values_.find(key);
  if (it == values_.end()) return nullptr;
  if (!typeMatches(*it)) {
    Debugger::Log("remote config: " + std::string(key) + " is not " + expected + "; using its default");
    return nullptr;
  }
  return &*it;
}

int WebRemoteConfig::GetInt(std::string_view key, int defaultValue) const {
  const nlohmann::json* v = Find(key, "a whole number", IsInt);
  return v ? v->get<int>() : defaultValue;
}

bool WebRemoteConfig::GetBool(std::string_view key, bool defaultValue) const {
  const nlohmann::json* v = Find(key, "true or false", IsBool);
  return v ? v->get<bool>() : defaultValue;
}

std::string WebRemoteConfig::GetString(std::string_view key, std::string_view defaultValue) const {
  const nlohmann::json* v = Find(key, "a string", IsString);
  return v ? v->get<std::string>() : std::string(defaultValue);
}

}  // namespace Lumora
