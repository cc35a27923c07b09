// The drawn world map: pins where the cities really are, the route in the order of the
// journey, the pins' states and the player's marker, and a map that moves under the finger,
// the wheel and the keys.
#include <cmath>
#include <string>

#include "engine/widgets.h"
#include "game_screen_fixture.h"
#include "screens/world_map/map_pan.h"
#include "screens/world_map/map_projection.h"
#include "screens/world_map/route.h"
#include "screens/world_map/route_map.h"
#include "storage/prefs.h"
#include "ui/palette.h"

namespace Lumora {
namespace {

struct WorldMapTest : GameScreenFixture {
  void OpenMap(int world, int subWorld, int level) {
    Prefs::SetUnlockedWorld(world);
    Prefs::SetUnlockedSubWorld(subWorld);
    Prefs::SetUnlockedLevel(level);
    SceneFlow::ShowWorlds(engine);
    Settle();
  }
  GameObject* Pin(int index) const { return engine.Find(RouteMap::PinName(index)); }
  Vec2 PinAt(int index) const {
    const Vec3 p = Pin(index)->localPosition;
    return {p.x, p.y};
  }
  MapPan* Pan() const { return engine.FindFirst<MapPan>(); }
  void Press(Key key) {
    engine.input().Push(KeyDown{key, 0});
    Frames(1);
  }
};

// Latitude and longitude as an atlas gives them, not as the game's table does.
struct Place {
  int index;
  const char* name;
  float latitude, longitude;
};

TEST_F(WorldMapTest, EveryPinStandsAtItsCitysLatitudeAndLongitude) {
  OpenMap(0, 0, 0);
  for (const Place& place :
       {Place{0, "Jakarta", -6.2f, 106.8f}, Place{6, "Cairo", 30.0f, 31.2f}, Place{10, "New York", 40.7f, -74.0f},
        Place{19, "Buenos Aires", -34.6f, -58.4f}, Place{22, "London", 51.5f, -0.1f},
        Place{25, "Sydney", -33.9f, 151.2f}, Place{29, "Christchurch", -43.5f, 172.6f}}) {
    const Vec2 expected = WorldMapArt::Project(place.latitude, place.longitude);
    const Vec2 at = PinAt(place.index);
    // Within a tenth of a degree either way.
    EXPECT_NEAR(at.x, expected.x, WorldMapArt::kPixelsPerDegree * 0.1f) << place.name;
    EXPECT_NEAR(at.y, expected.y, WorldMapArt::kPixelsPerDegree * 0.1f) << place.name;
  }
  // North is up and east is right: London above Madrid, west of Berlin and Moscow.
  EXPECT_GT(PinAt(22).y, PinAt(24).y);
  EXPECT_LT(PinAt(22).x, PinAt(23).x);
  EXPECT_LT(PinAt(23).x, PinAt(21).x);
}

TEST_F(WorldMapTest, TheRouteRunsFromJakartaCityByCityToChristchurch) {
  OpenMap(0, 0, 0);
  const std::vector<Vec2>& route = WorldMapArt::RoutePoints();
  ASSERT_EQ(route.size(), 30u);
  for (size_t i = 0; i < route.size(); ++i) {
    const Vec2 pin = PinAt(static_cast<int>(i));
    EXPECT_FLOAT_EQ(route[i].x, pin.x) << "stop " << i;
    EXPECT_FLOAT_EQ(route[i].y, pin.y) << "stop " << i;
  }
  EXPECT_FLOAT_EQ(WorldMapArt::RouteLengthTo(1), 0);
  const float toManila = std::hypot(route[1].x - route[0].x, route[1].y - route[0].y);
  EXPECT_FLOAT_EQ(WorldMapArt::RouteLengthTo(2), toManila);
  EXPECT_GT(WorldMapArt::RouteLength(), WorldMapArt::RouteLengthTo(29));
}

TEST_F(WorldMapTest, PinsShowDoneCurrentAndLockedAndTheMarkerStandsAtTheCurrentCity) {
  OpenMap(1, 2, 4);  // Cape Town, the eighth city
  for (int i = 0; i < 30; ++i) {
    const bool current = i == 7;
    EXPECT_EQ(Pin(i)->FindChild("PinRing") != nullptr, current) << "pin " << i;
    const Color face = Pin(i)->FindChild("PinFace")->GetComponent<Image>()->color;
    if (i < 7) {
      EXPECT_EQ(face, Palette::kOrange) << "done pin " << i;
    } else if (i > 7) {
      EXPECT_LT(face.a, 1.f) << "locked pin " << i;
    }
  }
  GameObject* marker = engine.Find(RouteMap::kMarkerName);
  ASSERT_NE(marker, nullptr);
  EXPECT_FLOAT_EQ(marker->localPosition.x, PinAt(7).x);
  EXPECT_GT(marker->localPosition.y, PinAt(7).y);
  EXPECT_EQ(engine.Find("CardCity")->GetComponent<TextLabel>()->text, "Cape Town");
}

TEST_F(WorldMapTest, TheMapFollowsTheFingerTheWheelAndTheKeysAndStaysInItsFrame) {
  OpenMap(1, 2, 4);
  MapPan* pan = Pan();
  ASSERT_NE(pan, nullptr);
  const Vec2 before = pan->Offset();
  Play(RecordedDrag({{300, 400}, {200, 420}, {100, 440}}, engine.nextFrame(), 4));
  EXPECT_NEAR(pan->Offset().x, before.x - 200, 1);  // screen pixels are canvas pixels here
  EXPECT_NEAR(pan->Offset().y, before.y - 40, 1);  // screen y grows downward

  const Vec2 dragged = pan->Offset();
  engine.input().Push(PointerMove{240, 400});
  engine.input().Push(PointerWheel{2});
  Frames(1);
  EXPECT_NEAR(pan->Offset().x, dragged.x + 2 * MapPan::kWheelNotch, 1);

  // End: the focus goes to Christchurch and the map glides until its pin is in view, its
  // east edge against the window's.
  Press(Key::End);
  Frames(60);
  const Vec2 pin = PinAt(29) + pan->Offset();
  EXPECT_GT(pin.x, 0);
  EXPECT_LT(pin.x, 480);
  EXPECT_NEAR(pan->Offset().x, 480 - WorldMapArt::kMapSize.x, 1);
  EXPECT_EQ(engine.Find("CardCity")->GetComponent<TextLabel>()->text, "Christchurch");

  // A long drag east stops at the map's west edge.
  for (int i = 0; i < 5; ++i) Play(RecordedDrag({{20, 400}, {460, 400}}, engine.nextFrame(), 2));
  EXPECT_NEAR(pan->Offset().x, 0, 1);
}

}  // namespace
}  // namespace Lumora
