#pragma once
// The pages the game opens outside itself, from the settings ("urls"): the store page of the
// game and the privacy policy. False (with a log line) when none is configured or nothing
// could open it.
namespace Lumora::ExternalPages {
bool HasStorePage();
bool OpenStorePage();
bool OpenPrivacyPolicy();
}  // namespace Lumora::ExternalPages
