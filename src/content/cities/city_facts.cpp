#include "content/cities/city_facts.h"

#include <stdexcept>
#include <string>

namespace Lumora::Cities {
namespace {

constexpr int kWorlds = 6, kCities = 5;

constexpr CityFacts kFacts[kWorlds][kCities] = {
    {{"Indonesia", -6.18f, 106.83f, "The golden flame of the National Monument burns over the capital's busy streets."},
     {"Philippines", 14.60f, 120.98f, "Every evening the whole city turns to watch the sun sink into Manila Bay."},
     {"India", 19.08f, 72.88f, "The Gateway of India has greeted travellers arriving by sea for a hundred years."},
     {"Pakistan", 33.69f, 73.05f, "The Faisal Mosque rests at the foot of the green Margalla Hills."},
     {"Bangladesh", 23.81f, 90.41f, "The city of mosques, where bright rickshaws by the thousand ring their bells."}},
    {{"Ghana", 5.60f, -0.19f, "The Independence Arch looks out over the warm Gulf of Guinea."},
     {"Egypt", 30.04f, 31.24f, "The pyramids of Giza have watched over the Nile for forty-five centuries."},
     {"South Africa", -33.92f, 18.42f, "A tablecloth of cloud often lies on Table Mountain's flat top."},
     {"Nigeria", 6.52f, 3.38f, "Africa's busiest city hums across its lagoons, islands and long bridges."},
     {"Kenya", -1.29f, 36.82f, "Giraffes graze in the national park with the city's towers behind them."}},
    {{"United States", 40.71f, -74.01f, "Towers crowd Manhattan and the Brooklyn Bridge strides over the East River."},
     {"Mexico", 19.43f, -99.13f, "Built on an Aztec lake, watched over by smoking Popocatepetl."},
     {"Canada", 43.65f, -79.38f, "The CN Tower stands over Lake Ontario like a needle with a bead."},
     {"Cuba", 23.11f, -82.37f, "Old cars in candy colours cruise the Malecon beside the sea."},
     {"Honduras", 14.07f, -87.19f, "Bright houses climb the green mountains all around the valley."}},
    {{"Brazil", -23.55f, -46.63f, "A forest of towers as far as the eye can see: the great city of the south."},
     {"Peru", -12.05f, -77.04f, "Paragliders drift along the cliffs above the Pacific surf."},
     {"Colombia", 4.71f, -74.07f, "High in the Andes, the church on Monserrate keeps watch from its peak."},
     {"Chile", -33.45f, -70.67f, "The snowy Andes rise straight up behind the city's towers."},
     {"Argentina", -34.60f, -58.38f, "The Obelisco marks the widest avenue in the world, and the tango never sleeps."}},
    {{"Turkey", 41.01f, 28.98f, "Domes and minarets line the Bosphorus, where Europe meets Asia."},
     {"Russia", 55.76f, 37.62f, "The onion domes of St Basil's swirl with colour over Red Square."},
     {"United Kingdom", 51.51f, -0.13f, "Big Ben chimes over the Thames as Tower Bridge opens for the ships."},
     {"Germany", 52.52f, 13.40f, "The TV tower's silver ball looks down on the Brandenburg Gate."},
     {"Spain", 40.42f, -3.70f, "The plazas stay lively long past midnight beside the Royal Palace."}},
    {{"Australia", -33.87f, 151.21f, "The Opera House's white sails face the great arch of the Harbour Bridge."},
     {"New Zealand", -36.85f, 174.76f, "The Sky Tower rises over a harbour of sails, ringed by old volcanoes."},
     {"Papua New Guinea", -9.44f, 147.18f, "Houses on stilts stand in the sea, with green hills rolling behind."},
     {"Australia", -37.81f, 144.96f, "Trams rattle past laneways of coffee, music and painted walls."},
     {"New Zealand", -43.53f, 172.64f, "The Southern Alps glitter on the horizon: the last stop of the journey."}},
};

}  // namespace

const CityFacts& FactsOf(int world, int subWorld) {
  if (world < 0 || world >= kWorlds || subWorld < 0 || subWorld >= kCities)
    throw std::out_of_range("no city at " + std::to_string(world) + "/" + std::to_string(subWorld));
  return kFacts[world][subWorld];
}

}  // namespace Lumora::Cities
