/*
 * Pays one owed ruby, setting the flag first so a nested call returns early.
 */
#include "rewards/currency/promised_ruby.h"

#include "rewards/currency/promised_rubies.h"

namespace Lumora {

void PromisedRuby::Land() {
  if (landed_) return;
  landed_ = true;
  PromisedRubies::Pay(1);
}

}  // namespace Lumora
