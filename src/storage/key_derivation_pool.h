#pragma once
// PBKDF2 key material derived on worker threads ahead of need. Each encrypted key has its own
// password, and its first read or write costs a full key derivation; derived here while the
// game does something else, that first use finds the material ready instead. The material is
// exactly what deriving on the spot gives, so nothing stored changes.
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace Lumora {

class KeyDerivationPool {
 public:
  using Bytes = std::vector<std::uint8_t>;
  KeyDerivationPool(Bytes salt, int iterations, std::size_t length);
  ~KeyDerivationPool();  // finishes the derivation under way, drops the rest
  KeyDerivationPool(const KeyDerivationPool&) = delete;
  KeyDerivationPool& operator=(const KeyDerivationPool&) = delete;

  // Queues the passwords not queued or derived yet, with up to `threads` workers on them.
  void Request(const std::vector<std::string>& passwords, unsigned threads);
  // The material for the password, handed over once: at once when derived, after a wait when
  // a worker is deriving it now; nothing when it was never asked for or no worker has taken it
  // yet (it is taken off the queue then, and the caller derives it itself).
  std::optional<Bytes> Take(const std::string& password);
  // Waits until every password asked for is derived.
  void WaitUntilIdle();

 private:
  void Work();

  const Bytes salt_;
  const int iterations_;
  const std::size_t length_;
  std::mutex mutex_;
  std::condition_variable wake_, finished_;
  std::deque<std::string> queue_;
  std::unordered_set<std::string> queued_, deriving_;
  std::unordered_map<std::string, Bytes> ready_;
  std::vector<std::thread> workers_;
  bool stopping_ = false;
};

}  // namespace Lumora
