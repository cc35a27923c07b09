/*
 * Defines the single shared instance, filled from the header's default amounts.
 */
#include "rewards/gifts/gift_config.h"

namespace Lumora {

GiftConfig GiftConfig::Config;

}  // namespace Lumora
