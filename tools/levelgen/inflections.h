#pragma once
// The regular English inflections of a word: plural or third person (-s, -es, -ies), past
// (-ed), present participle (-ing), agent or comparative (-er) and superlative (-est), with
// their spelling changes (a silent e dropped, a final consonant doubled, y turned to i),
// and the plural of the -er and -ing forms. Used to block a word together with every form
// of it, whether or not the word lists hold that form.
#include <string>
#include <string_view>
#include <vector>

namespace Lumora::LevelGen {

// Every regular form of a lower-case base word, the base itself not included; sorted.
std::vector<std::string> Inflections(std::string_view base);

// Every base (at least minBaseLength letters) of which the word is a regular form,
// the word itself first; lower case.
std::vector<std::string> PossibleBases(std::string_view word, size_t minBaseLength);

}  // namespace Lumora::LevelGen
