#pragma once
// Durable string storage of a browser origin, reduced to what the preference store needs:
// every entry under a prefix, and writes that either reach storage or report failure.
#include <map>
#include <string>

namespace Lumora {

class StringStorage {
 public:
  virtual ~StringStorage() = default;
  // Every entry whose key starts with `prefix`, prefix included.
  virtual std::map<std::string, std::string> LoadAll(const std::string& prefix) const = 0;
  // False when storage refused the write (its quota is used up, it is disabled).
  virtual bool Set(const std::string& key, const std::string& value) = 0;
  virtual bool Remove(const std::string& key) = 0;
};

// The page's localStorage: a write that returns is kept by the browser, across reloads and
// restarts, with no flush. Values are byte strings (stored one character per byte).
class LocalStorage final : public StringStorage {
 public:
  std::map<std::string, std::string> LoadAll(const std::string& prefix) const override;
  bool Set(const std::string& key, const std::string& value) override;
  bool Remove(const std::string& key) override;
};

}  // namespace Lumora
