#pragma once
// A city's name as the player reads it: the city table keeps its historic spellings (they are
// stored and compared as they are), and these are the names a traveller knows.
#include <string>

namespace Lumora {

std::string CityName(int world, int subWorld);

}  // namespace Lumora
