#pragma once
// Compiles the definitions the board shows into one small content file, so that the game
// needs no WordNet at run time: for each word of the levels, up to two senses of its
// lemma, or a pointer to the lemma it is a form of. The little words WordNet leaves out
// ("the", "she", "gotta") come from a short list written for the game, in the same format,
// which also wins over WordNet where WordNet would misread a word ("his" is no form of "hi").
// The format is WordDefinitions' (board).
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "content/word_definitions.h"
#include "tools/levelgen/wordnet.h"

namespace Lumora::LevelGen {

// The senses the board shows for a lemma, "noun: gloss" each, the most often met first
// whatever their part of speech; names only when the lemma means nothing else; empty
// when it has none.
std::vector<std::string> ChosenSenses(const WordNet& wordnet, const std::string& lemma);

// The file's text for these words (lower case); the same words always give the same bytes.
std::string DefinitionsFileText(const WordNet& wordnet, const WordDefinitions& written,
                                const std::set<std::string>& words);

// Writes that text; false with the reason in error when the file cannot be written.
bool WriteDefinitionsFile(const std::filesystem::path& file, const WordNet& wordnet, const WordDefinitions& written,
                          const std::set<std::string>& words, std::string& error);

}  // namespace Lumora::LevelGen
