#include "storage/key_derivation_pool.h"

#include <algorithm>
#include <exception>

#include "platform/crypto.h"

namespace Lumora {

KeyDerivationPool::KeyDerivationPool(Bytes salt, int iterations, std::size_t length)
    : salt_(std::move(salt)), iterations_(iterations), length_(length) {}

KeyDerivationPool::~KeyDerivationPool() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  for (std::thread& worker : workers_) worker.join();
}

void KeyDerivationPool::Request(const std::vector<std::string>& passwords, unsigned threads) {
  {
    std::lock_guard lock(mutex_);
    for (const std::string& password : passwords) {
      if (queued_.contains(password) || deriving_.contains(password) || ready_.contains(password)) continue;
      queue_.push_back(password);
      queued_.insert(password);
    }
    const std::size_t wanted = std::min<std::size_t>(std::max(threads, 1u), queue_.size() + deriving_.size());
    while (workers_.size() < wanted) workers_.emplace_back([this] { Work(); });
  }
  wake_.notify_all();
}

std::optional<KeyDerivationPool::Bytes> KeyDerivationPool::Take(const std::string& password) {
  std::unique_lock lock(mutex_);
  if (queued_.erase(password)) {
    queue_.erase(std::find(queue_.begin(), queue_.end(), password));
    return std::nullopt;
  }
  finished_.wait(lock, [&] { return !deriving_.contains(password); });
  const auto it = ready_.find(password);
  if (it == ready_.end()) return std::nullopt;
  Bytes bytes = std::move(it->second);
  ready_.erase(it);
  return bytes;
}

void KeyDerivationPool::WaitUntilIdle() {
  std::unique_lock lock(mutex_);
  finished_.wait(lock, [&] { return queue_.empty() && deriving_.empty(); });
}

void KeyDerivationPool::Work() {
  std::unique_lock lock(mutex_);
  while (true) {
    wake_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
    if (stopping_) return;
    std::string password = std::move(queue_.front());
    queue_.pop_front();
    queued_.erase(password);
    deriving_.insert(password);
    lock.unlock();
    std::optional<Bytes> bytes;
    try {
      bytes = Crypto::Pbkdf2HmacSha1(password, salt_, iterations_, length_);
    } catch (const std::exception&) {
      // Left to the caller, who derives it on the spot and hears the failure there.
    }
    lock.lock();
    if (bytes) ready_[password] = std::move(*bytes);
    deriving_.erase(password);
    finished_.notify_all();
  }
}

}  // namespace Lumora
