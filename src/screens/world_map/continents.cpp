/*
 * Fills simple land outlines, given in degrees, as flat shapes on the world map. PaintContinents
 * walks the table from Land(), projects each corner into map pixels and then into painter units,
 * and cuts the outline into convex pieces that fan out from its centre. Cross and Convex decide
 * how many neighbouring slices one piece may hold. Only the outline table is kept between calls,
 * so the land can be painted again with another origin or scale.
 */
#include "screens/world_map/continents.h"

#include <vector>

#include "engine/scene_drawer.h"
#include "screens/world_map/map_projection.h"
#include "ui/city_art/city_mood.h"
#include "ui/palette.h"

namespace Lumora::WorldMapArt {
namespace {

// Painter units, not map pixels: the width is passed on as it is and does not follow the painting
// scale.
constexpr float kSeamWidth = 1.5f;

// Degrees, longitude first. Project() takes latitude first, so the two change places on the way.
struct LonLat {
  float lon, lat;
};

// An outline seen whole from its centre, so that it can be filled as a fan of convex pieces.
struct Outline {
  int world;  // whose colour it takes; -1 for land no city of the journey stands on
  LonLat centre;
  // Corners in order round the land, the first not repeated at the end: the painting loop closes
  // the ring with % n. Either direction will do, as Convex only asks that the turn stays the same;
  // Greenland runs counter-clockwise, Cuba clockwise.
  std::vector<LonLat> edge;
};

// The table is built on the first call and shared afterwards. Outlines are painted in this order,
// so where two overlap the later one lies on top. Europe and Asia both list the corners (54, 50)
// and (42, 43) on their common border, so a change to one of these belongs in both.
const std::vector<Outline>& Land() {
  static const std::vector<Outline> land{
      // North America, Greenland, Cuba
      {2, {-100, 48}, {{-165, 62}, {-162, 70}, {-140, 70}, {-120, 73}, {-95, 72},  {-80, 73},  {-64, 62}, {-55, 52},
                       {-66, 45},  {-76, 35},  {-81, 31},  {-80, 25},  {-84, 30},  {-90, 30},  {-97, 27}, {-98, 21},
                       {-105, 22}, {-112, 30}, {-117, 32}, {-124, 40}, {-125, 49}, {-135, 58}, {-152, 59}}},
      {2,
       {-92, 17},
       {{-98, 21},
        {-90, 21},
        {-87, 21},
        {-88, 16},
        {-83, 15},
        {-83, 10},
        {-77, 8},
        {-80, 7},
        {-86, 11},
        {-92, 14},
        {-97, 16},
        {-105, 20}}},
      {-1, {-42, 73}, {{-55, 62}, {-45, 60}, {-22, 68}, {-18, 78}, {-40, 83}, {-62, 81}, {-70, 77}, {-56, 70}}},
      {2, {-80, 22}, {{-85, 22}, {-80, 23.3f}, {-74.5f, 20.2f}, {-78, 20.6f}}},
      // South America
      {3,
       {-60, -14},
       {{-80, 9},
        {-72, 12},
        {-62, 10},
        {-51, 4},
        {-35, -6},
        {-39, -18},
        {-48, -26},
        {-57, -36},
        {-63, -41},
        {-66, -48},
        {-68, -55},
        {-73, -52},
        {-73, -40},
        {-71, -25},
        {-71, -17},
        {-77, -12},
        {-81, -5},
        {-80, 1},
        {-77, 6}}},
      // Europe and Britain
      {4, {20, 50}, {{-9, 37}, {-9, 43}, {-2, 44}, {-4, 48}, {2, 51},  {8, 54},  {9, 57},  {5, 62},
                     {14, 67}, {22, 70}, {32, 71}, {44, 68}, {52, 62}, {54, 50}, {42, 43}, {30, 41},
                     {26, 37}, {22, 37}, {16, 38}, {13, 44}, {8, 44},  {3, 42},  {0, 38},  {-6, 36}}},
      {4,
       {-2, 54},
       {{-5.5f, 50},
        {1.5f, 51},
        {1.7f, 53},
        {-0.5f, 54.5f},
        {-2, 57.5f},
        {-5, 58.6f},
        {-6, 56.5f},
        {-4.5f, 54.6f},
        {-3, 53.4f},
        {-5, 52}}},
      // Asia, Japan, the islands of the south-east
      {0, {88, 46}, {{30, 42},  {36, 36},  {35, 30},  {43, 13},  {52, 15},  {58, 22},  {66, 25},    {72, 20},
                     {77, 8},   {80, 15},  {87, 22},  {92, 21},  {97, 16},  {99, 7},   {103, 1.5f}, {104, 10},
                     {109, 15}, {108, 21}, {117, 23}, {121, 30}, {122, 38}, {127, 35}, {130, 42},   {140, 47},
                     {140, 55}, {155, 59}, {163, 61}, {180, 66}, {180, 71}, {140, 73}, {110, 77},   {80, 73},
                     {65, 70},  {58, 68},  {54, 62},  {54, 50},  {42, 43}}},
      {0, {137, 36}, {{130, 31}, {136, 34}, {141, 36}, {142, 40}, {141, 45}, {139, 41}, {133, 35}}},
      {0, {100, -1}, {{95, 5.5f}, {98, 4}, {104, -2}, {106, -6}, {103, -5}}},
      {0, {110, -7}, {{105, -6}, {110, -6.5f}, {114, -7}, {115, -8.5f}, {110, -8}, {106, -7.5f}}},
      {0, {114, 1}, {{109, 2}, {113, 4}, {117, 7}, {119, 1}, {116, -4}, {110, -3}}},
      {0, {122, 15}, {{120, 18.5f}, {122.5f, 18.5f}, {124, 13}, {122, 13.5f}, {120, 15}}},
      {0, {125, 9}, {{122, 11}, {126, 10}, {126, 6}, {122, 7}}},
      // Africa and Madagascar
      {1,
       {20, 5},
       {{-17, 21},
        {-10, 30},
        {-6, 35.5f},
        {10, 37},
        {20, 32},
        {32, 31.5f},
        {35, 27},
        {43, 12},
        {51, 12},
        {42, 0},
        {40, -10},
        {35, -24},
        {27, -34},
        {18, -35},
        {12, -18},
        {13, -5},
        {9, 4},
        {-5, 5},
        {-17, 14}}},
      {1, {47, -19}, {{44, -25}, {47, -25.5f}, {50, -15}, {49, -12}, {44, -17}}},
      // Oceania
      {5,
       {134, -25},
       {{114, -22},
        {122, -18},
        {130, -12},
        {137, -12},
        {142, -11},
        {146, -19},
        {153, -26},
        {150, -37},
        {146, -39},
        {140, -38},
        {135, -35},
        {129, -32},
        {115, -34},
        {113, -26}}},
      {5, {142, -5}, {{131, -1}, {141, -2.6f}, {150, -6}, {150.5f, -10.5f}, {147, -10}, {141, -9}, {132, -4}}},
      {5, {175.5f, -38.5f}, {{172.7f, -34.4f}, {178.5f, -37.7f}, {175.5f, -41.6f}, {173.7f, -39.3f}}},
      {5, {170.5f, -44}, {{172.5f, -40.5f}, {174.3f, -41.7f}, {171, -44.8f}, {166.5f, -46.4f}, {166.3f, -45.3f}}},
  };
  return land;
}

// Twice the signed area of the triangle o, a, b: above zero for a left turn at a, below zero for a
// right turn, 0 when the three lie in line. (0, 0), (1, 0), (1, 1) gives 1 * 1 - 0 * 1 = 1, a left
// turn.
float Cross(Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Whether the polygon turns one way all round (a fan piece may be filled as one convex shape).
bool Convex(const std::vector<Vec2>& points) {
  const size_t n = points.size();
  int sign = 0;
  for (size_t i = 0; i < n; ++i) {
    const float c = Cross(points[i], points[(i + 1) % n], points[(i + 2) % n]);
    const int s = c > 0 ? 1 : c < 0 ? -1 : 0;
    // Corners in line, or a repeated point, have no turn and must neither set the sign nor break
    // it.
    if (s == 0) continue;
    if (sign != 0 && s != sign) return false;
    sign = s;
  }
  return true;
}

Color LandColour(int world) {
  if (world < 0) return Palette::kCream.WithAlpha(0.55f);
  return CityArt::Mix(CityArt::WorldColour(world), Palette::kCream, 0.45f);
}

}  // namespace

void PaintContinents(ShapePainter& painter, Vec2 origin, float scale) {
  const auto at = [&](LonLat p) {
    const Vec2 m = Project(p.lat, p.lon);
    return Vec2{origin.x + m.x * scale, origin.y + m.y * scale};
  };
  for (const Outline& outline : Land()) {
    const Color colour = LandColour(outline.world);
    const Vec2 centre = at(outline.centre);
    const size_t n = outline.edge.size();
    // The fan from the centre, its neighbouring slices merged while they stay convex.
    size_t from = 0;
    // Slice i lies between corners i and i + 1. Cuba, with 4 corners, gives three pieces: slice 0
    // alone, because adding slice 1 would bend the shape inward at the centre; slices 1 and 2
    // together; then slice 3, which ends at corner 0.
    while (from < n) {
      std::vector<Vec2> piece{centre, at(outline.edge[from]), at(outline.edge[(from + 1) % n])};
      size_t to = from + 1;
      while (to < n) {
        piece.push_back(at(outline.edge[(to + 1) % n]));
        if (!Convex(piece)) {
          // The refused corner is taken back. edge[to] stays as the last one and starts the next
          // piece, so the two share that spoke.
          piece.pop_back();
          break;
        }
        ++to;
      }
      painter.FillPolygon(piece, colour);
      from = to;
    }
    // The pieces' soft edges would show where they meet: the seams are drawn over.
    for (size_t i = 0; i < n; ++i) painter.Polyline({centre, at(outline.edge[i])}, kSeamWidth, colour);
  }
}

}  // namespace Lumora::WorldMapArt
