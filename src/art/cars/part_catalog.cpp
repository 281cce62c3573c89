/*
 * Reads cars/parts.json into the lists of paints, coatings, tints, rims and spoilers that are
 * picked by place, and the stock rims that cars pick by name. Coating textures are deferred, so
 * reading the file only sets up how to paint them. CarParts loads it all once. It must not call
 * CarCatalog() on the way, as that one calls CarParts() while it loads.
 */
#include "art/cars/part_catalog.hpp"

#include "art/cars/parts/coatings.hpp"
#include "art/cars/parts/spoilers.hpp"

namespace Art {
namespace {

constexpr std::size_t kPaintCount = 6;
constexpr int kCoatingPixels = 256;

RimDesign ReadRimDesign(const DataNode& node) {
    RimDesign rim;
    rim.spokes = node.Get<int>("spokes");
    rim.spokeWidth = node.Get("spokeWidth", rim.spokeWidth);
    rim.sweep = node.Get("sweep", rim.sweep);
    rim.fork = node.Get("fork", rim.fork);
    rim.hub = node.Get("hub", rim.hub);
    rim.lip = node.Get("lip", rim.lip);
    rim.color = node.Get<Color>("color");
    // The rim's colour is read before this because lip and hub fall back on it.
    rim.lipColor = node.Get("lipColor", rim.color);
    rim.hubColor = node.Get("hubColor", rim.color);
    rim.metal = node.Get("metal", rim.metal);
    rim.glowingLip = node.Get("glowingLip", false);
    return rim;
}

Coating ReadCoating(const DataNode& row) {
    const CoatingPattern pattern = CoatingPatterns().at(ReadKeyOf(CoatingPatterns(), row["pattern"]));
    const std::vector<Color> colors = row["colors"].AsList<Color>();
    // Checked before the three are indexed below.
    if (colors.size() != 3) row["colors"].Fail("needs three colours");
    const CoatingColors palette{colors[0], colors[1], colors[2]};
    // Copies the pattern and palette, as the deferred texture may call this after ReadCoating has
    // returned.
    const auto paint = [=] {
        return Image::Generate(kCoatingPixels, kCoatingPixels, [&](Vec2 uv) { return pattern(uv, palette); });
    };
    return {row.Get<std::string>("name"), colors[0],
            Texture::Deferred(kCoatingPixels, kCoatingPixels, paint, {.repeat = true})};
}

void ReadSpoilers(const DataNode& rows, std::vector<Spoiler>& spoilers) {
    for (const DataNode& row : rows.Rows()) {
        spoilers.push_back({row.Get<std::string>("name"), row.Get<float>("value"), row.Get<float>("bonus"),
                            ReadKeyOf(SpoilerShapes(), row["shape"])});
    }
}

PartCatalog ReadParts(const DataNode& file) {
    PartCatalog parts;
    for (const DataNode& row : file["paints"].Rows()) {
        parts.paints.push_back({row.Get<std::string>("name"), row.Get<Color>("color")});
    }
    // Any other number fails, so paints is never empty and SpoilerIcon can take its front().
    if (parts.paints.size() != kPaintCount) file["paints"].Fail("needs exactly six colours");
    for (const DataNode& row : file["coatings"].Rows()) parts.coatings.push_back(ReadCoating(row));
    for (const DataNode& row : file["tints"].Rows()) {
        parts.tints.push_back({row.Get<std::string>("name"), row.Get<float>("value"), row.Get<Color>("color")});
    }
    for (const DataNode& row : file["rims"].Rows()) {
        parts.rims.push_back({row.Get<std::string>("name"), row.Get<float>("value"), row.Get<float>("bonus"),
                              ReadRimDesign(row["design"])});
    }
    ReadSpoilers(file["spoilers"], parts.spoilers);
    // Counted between the two calls, so places below it are for sale and later ones are gifts:
    // with 8 and 3 rows it is 8, and the gifts are 8 to 10.
    parts.spoilersForSale = static_cast<int>(parts.spoilers.size());
    ReadSpoilers(file["giftSpoilers"], parts.spoilers);
    for (const std::string& name : file["stockRims"].Keys())
        parts.stockRims[name] = ReadRimDesign(file["stockRims"][name]);
    return parts;
}

}  // namespace

const PartCatalog& CarParts() {
    static const PartCatalog parts = ReadParts(DataNode::Load("cars/parts.json"));
    return parts;
}

}  // namespace Art
