/*
 * Turns the rows of cars/cars.json into CarInfo values and stops at the first one that breaks a
 * rule. ReadCarCatalog walks the rows and hands each to ReadDesign, which gathers body, cabin and
 * wheels through one reader apiece. Names of rims, features and spoilers are looked up in the
 * tables that define them, so reading the cars also loads CarParts(). CarCatalog keeps the result
 * for the rest of the run, and ids double as indices into it.
 */
#include "art/cars/car_catalog.hpp"

#include "art/cars/body/features.hpp"
#include "art/cars/part_catalog.hpp"
#include "art/cars/parts/spoilers.hpp"

namespace Art {
namespace {

float ReadPositive(const DataNode& node) {
    const float value = node.As<float>();
    if (value <= 0) node.Fail("must be above 0");
    return value;
}

// Equal values fail too: (-1.3, 1.3) passes and (1, 1) does not, so a span has some length.
Vec2 ReadSpan(const DataNode& node) {
    const Vec2 span = node.As<Vec2>();
    if (span.x >= span.y) node.Fail("the rear value must come first");
    return span;
}

BodyDesign ReadBody(const DataNode& node) {
    BodyDesign body;
    body.length = ReadPositive(node["length"]);
    body.width = ReadPositive(node["width"]);
    body.sill = ReadPositive(node["sill"]);
    body.deck = node["deck"].AsList<float>();
    // The count is checked before the minimum is taken, as std::ranges::min must not be given an
    // empty range.
    if (body.deck.size() < 2) node["deck"].Fail("needs at least two heights");
    // Even the lowest height must clear the sill: with a sill of 0.2, a deck of 0.8, 0.2, 0.7 is
    // refused.
    if (std::ranges::min(body.deck) <= body.sill) node["deck"].Fail("must lie above the sill");
    // A key that is left out keeps the default from BodyDesign, as the field itself is passed as
    // the fallback.
    body.rounding = node.Get("rounding", body.rounding);
    body.taper = node.Get("taper", body.taper);
    body.boxiness = node.Get("boxiness", body.boxiness);
    body.flare = node.Get("flare", body.flare);
    body.hump = node.Get("hump", body.hump);
    return body;
}

CabinDesign ReadCabin(const DataNode& node) {
    CabinDesign cabin;
    cabin.base = ReadSpan(node["base"]);
    cabin.roof = ReadSpan(node["roof"]);
    cabin.height = ReadPositive(node["height"]);
    cabin.width = ReadPositive(node["width"]);
    cabin.boxiness = node.Get("boxiness", cabin.boxiness);
    cabin.sideGlass = node.Get("sideGlass", cabin.sideGlass);
    if (node.Has("pillars")) cabin.pillars = node["pillars"].AsList<float>();
    // The names stand in the order of RoofKind; keep the two in step.
    cabin.kind = node["kind"].AsEnum<RoofKind>({"painted", "accent", "black", "open"});
    cabin.upholstery = node.Get<Color>("upholstery");
    cabin.seatRows = node.Get("seatRows", cabin.seatRows);
    return cabin;
}

RoadWheelDesign ReadWheels(const DataNode& node) {
    RoadWheelDesign wheels;
    wheels.axles = ReadSpan(node["axles"]);
    wheels.radii = node.Get<Vec2>("radii");
    // Rear and front may differ either way, so this pair is checked for sign and not with
    // ReadSpan.
    if (wheels.radii.x <= 0 || wheels.radii.y <= 0) node["radii"].Fail("must be above 0");
    wheels.width = node.Get("width", wheels.width);
    wheels.track = node.Get("track", wheels.track);
    wheels.rimShare = node.Get("rimShare", wheels.rimShare);
    wheels.whitewall = node.Get("whitewall", false);
    wheels.knobbly = node.Get("knobbly", false);
    wheels.rim = ReadKeyOf(CarParts().stockRims, node["rim"]);
    return wheels;
}

CarDesign ReadDesign(const DataNode& row) {
    CarDesign design;
    design.paint = row.Get<Color>("paint");
    design.accent = row.Get<Color>("accent");
    design.metallic = row.Get("metallic", design.metallic);
    design.body = ReadBody(row["body"]);
    design.cabin = ReadCabin(row["cabin"]);
    design.wheels = ReadWheels(row["wheels"]);
    for (const DataNode& feature : row["features"].Rows()) design.features.push_back(ReadKeyOf(CarFeatures(), feature));
    // Without this key the name stays empty, which AddSpoilers takes to mean no wing.
    if (row.Has("wing")) design.wing = ReadKeyOf(SpoilerShapes(), row["wing"]);
    design.spoilerOnRoof = row.Get("spoilerOnRoof", false);
    return design;
}

}  // namespace

std::vector<CarInfo> ReadCarCatalog(const DataNode& rows) {
    std::vector<CarInfo> cars;
    for (const DataNode& row : rows.Rows()) {
        const int id = row.Get<int>("id");
        // Saved games hold ids, so a row that moves would swap players' cars.
        if (id != static_cast<int>(cars.size())) row["id"].Fail("must be the row's place in the list");
        cars.push_back({.id = id,
                        .name = row.Get<std::string>("name"),
                        .price = ReadPositive(row["price"]),
                        .topSpeed = ReadPositive(row["topSpeed"]),
                        .acceleration = ReadPositive(row["acceleration"]),
                        .ownership = ReadPositive(row["ownership"]),
                        .customizable = row.Get("customizable", true),
                        .design = ReadDesign(row)});
    }
    return cars;
}

const std::vector<CarInfo>& CarCatalog() {
    // If loading throws, the static stays unset and the next call reads the file again.
    static const std::vector<CarInfo> cars = ReadCarCatalog(DataNode::Load("cars/cars.json"));
    return cars;
}

}  // namespace Art
