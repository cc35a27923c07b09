#include "storage/key_derivation_pool.h"

#include <algorithm>
#include <exception>
#include <mutex>
#include <span>

#include "platform/portable/crypto.h"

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
  std::size_t added = 0, wakes = 0;
  {
    std::lock_guard lock(mutex_);
    for (const std::string& password : passwords) {
      if (queued_.contains(password) || deriving_.contains(password) || ready_.contains(password)) continue;
      queue_.push_back(password);
      queued_.insert(password);
      ++added;
    }
    const std::size_t wanted = std::min<std::size_t>(std::max(threads, 1u), queue_.size() + deriving_.size());
    while (workers_.size() < wanted) workers_.emplace_back([this] { Work(); });
    wakes = std::min(added, workers_.size());
  }
  // One worker woken per new password: each wake costs the caller's frame tens of
  // microseconds, and an idle worker woken for nothing goes back to sleep.
  for (std::size_t i = 0; i < wakes; ++i) wake_.notify_one();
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
  // The first AES context a process makes costs about a key derivation (the crypto
  // library's first look-up of the cipher): paid here, once, the first cipher the game
  // makes on the main thread is cheap.
  static std::once_flag ciphersReady;
  std::call_once(ciphersReady, [] {
    try {
      const std::uint8_t zeros[Crypto::kAes256KeySize] = {};
      Crypto::AesCbcCipher(zeros, std::span(zeros).first(Crypto::kAesBlockSize));
    } catch (const std::exception&) {
      // The main thread's own first cipher meets the failure and reports it.
    }
  });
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
