#include "tools/levelgen/inflections.h"

#include <algorithm>

#include "content/board_layout.h"

namespace Lumora::LevelGen {

namespace {

constexpr std::string_view kVowels = "aeiou";
// Endings a form can have; a base is looked for behind each of them.
constexpr std::string_view kEndings[] = {"s",   "es",  "ies",  "ed",  "ied",  "ing", "er",
                                         "ier", "est", "iest", "ers", "iers", "ings"};

bool IsVowel(char ch) { return kVowels.find(ch) != std::string_view::npos; }

int VowelGroups(std::string_view word) {
  int groups = 0;
  bool inVowels = false;
  for (char ch : word) {
    const bool vowel = IsVowel(ch) || ch == 'y';
    if (vowel && !inVowels) ++groups;
    inVowels = vowel;
  }
  return groups;
}

// Bases ending in a sibilant or o take -es for the plural.
bool TakesEs(std::string_view base) {
  return base.ends_with('s') || base.ends_with('x') || base.ends_with('z') || base.ends_with("ch") ||
         base.ends_with("sh") || base.ends_with('o');
}

// A consonant, one vowel, a consonant other than w, x or y at the end: "stop" -> "stopped".
bool EndsConsonantVowelConsonant(std::string_view base) {
  if (base.size() < 3) return false;
  const char last = base[base.size() - 1], middle = base[base.size() - 2], first = base[base.size() - 3];
  return !IsVowel(last) && last != 'w' && last != 'x' && last != 'y' && IsVowel(middle) && !IsVowel(first);
}

// The forms of the -ed, -ing, -er and -est group; "stem" is what the vowel ending attaches to.
void AddVowelEndings(std::string_view base, std::vector<std::string>& forms) {
  const std::string b(base);
  if (b.ends_with('e')) {
    const std::string stem = b.substr(0, b.size() - 1);
    for (const char* ending : {"ed", "er", "est"}) forms.push_back(stem + ending);
    // A base in -ee or -ye keeps its e before -ing ("seeing", "dyeing").
    forms.push_back((b.ends_with("ee") || b.ends_with("ye") ? b : stem) + "ing");
    return;
  }
  if (b.size() >= 2 && b.back() == 'y' && !IsVowel(b[b.size() - 2])) {
    const std::string stem = b.substr(0, b.size() - 1) + "i";
    for (const char* ending : {"ed", "er", "est"}) forms.push_back(stem + ending);
    forms.push_back(b + "ing");
    return;
  }
  std::vector<std::string> stems{b};
  // One-syllable words double the consonant; longer ones may or may not ("visited", "compelled").
  if (EndsConsonantVowelConsonant(b)) {
    if (VowelGroups(b) == 1) stems[0] = b + b.back();
    else stems.push_back(b + b.back());
  }
  for (const std::string& stem : stems) {
    for (const char* ending : {"ed", "ing", "er", "est"}) forms.push_back(stem + ending);
  }
}

void AddPlural(const std::string& word, std::vector<std::string>& forms) {
  if (word.size() >= 2 && word.back() == 'y' && !IsVowel(word[word.size() - 2])) {
    forms.push_back(word.substr(0, word.size() - 1) + "ies");
  } else {
    forms.push_back(word + (TakesEs(word) ? "es" : "s"));
  }
}

}  // namespace

std::vector<std::string> Inflections(std::string_view base) {
  std::vector<std::string> forms;
  if (base.empty()) return forms;
  const std::string b(base);
  AddPlural(b, forms);
  // "-os" and "-oes" are both in use ("pianos", "heroes").
  if (b.ends_with('o')) forms.push_back(b + "s");
  AddVowelEndings(b, forms);
  // The plurals of the agent nouns and gerunds: "fuckers", "sittings".
  const size_t vowelFormsEnd = forms.size();
  for (size_t i = 0; i < vowelFormsEnd; ++i) {
    if (forms[i].ends_with("er") || forms[i].ends_with("ing")) forms.push_back(forms[i] + "s");
  }
  std::sort(forms.begin(), forms.end());
  forms.erase(std::unique(forms.begin(), forms.end()), forms.end());
  return forms;
}

std::vector<std::string> PossibleBases(std::string_view word, size_t minBaseLength) {
  const std::string w = BoardLayoutMath::ToLowerAnswer(word);
  std::vector<std::string> bases{w};
  const auto consider = [&](const std::string& candidate) {
    if (candidate.size() < minBaseLength || std::find(bases.begin(), bases.end(), candidate) != bases.end()) return;
    const std::vector<std::string> forms = Inflections(candidate);
    if (std::binary_search(forms.begin(), forms.end(), w)) bases.push_back(candidate);
  };
  for (std::string_view ending : kEndings) {
    if (w.size() <= ending.size() || !w.ends_with(ending)) continue;
    std::string stem = w.substr(0, w.size() - ending.size());
    // The spellings a base can take behind this ending: as it stands, with its silent e
    // back, with y back for i, or with a doubled consonant single again.
    consider(stem);
    consider(stem + "e");
    if (ending.front() == 'i') consider(stem + "y");
    if (stem.size() >= 2 && stem.back() == stem[stem.size() - 2]) consider(stem.substr(0, stem.size() - 1));
  }
  return bases;
}

}  // namespace Lumora::LevelGen
