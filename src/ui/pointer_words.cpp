/*
 * Reads the touch flag at each call, so the word follows whichever service context is current.
 */
#include "ui/pointer_words.h"

#include "engine/service_context.h"

namespace Lumora::PointerWords {

std::string Press() { return ServiceContext::Current().touchPointer ? "tap" : "click"; }

std::string PressCapital() { return ServiceContext::Current().touchPointer ? "Tap" : "Click"; }

}  // namespace Lumora::PointerWords
