#pragma once
// A stored encrypted value that cannot be read back: not Base64, fails to decrypt, or
// is not the number asked for. The entry itself is left as it is.
#include <stdexcept>

namespace Lumora {

class SecurePrefsError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace Lumora
