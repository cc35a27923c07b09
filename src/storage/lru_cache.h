#pragma once
// A map of at most `capacity` entries that forgets the least recently used one first:
// the encryption caches hold one entry per key, and the per-level keys grow with play.
#include <cstddef>
#include <functional>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace Lumora {

template <class V>
class LruCache {
 public:
  explicit LruCache(std::size_t capacity) : capacity_(capacity) {}

  // The cached value for key, made by make(key) when absent (which may push out the oldest).
  template <class Make>
  V& GetOrMake(std::string_view key, Make&& make) {
    if (const auto it = index_.find(key); it != index_.end()) {
      order_.splice(order_.begin(), order_, it->second);  // now the most recent
      return it->second->second;
    }
    order_.emplace_front(std::string(key), make(key));
    index_.emplace(std::string_view(order_.front().first), order_.begin());
    if (order_.size() > capacity_) {
      index_.erase(std::string_view(order_.back().first));
      order_.pop_back();
    }
    return order_.front().second;
  }

  // Whether key is cached (without making it the most recent).
  bool contains(std::string_view key) const { return index_.contains(key); }
  std::size_t size() const { return order_.size(); }
  std::size_t capacity() const { return capacity_; }
  void clear() {
    index_.clear();
    order_.clear();
  }

 private:
  using Entry = std::pair<std::string, V>;
  std::size_t capacity_;
  std::list<Entry> order_;  // most recent first; list nodes keep the keys' addresses stable
  std::unordered_map<std::string_view, typename std::list<Entry>::iterator> index_;
};

}  // namespace Lumora
