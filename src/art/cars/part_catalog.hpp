#pragma once

#include <map>
#include <string>
#include <vector>

#include "art/cars/car_design.hpp"
#include "engine/render/texture.hpp"
#include "engine/storage/data_node.hpp"

namespace Art {

struct Paint {
    std::string name;
    Color color;
};

/// A patterned finish.
struct Coating {
    std::string name;
    Color color;         ///< Its leading colour, for particles.
    TexturePtr texture;  ///< Repeats; for `Material::pattern`. Painted on first use.
};

struct Tint {
    std::string name;
    float value = 0;  ///< What it adds to a car's price.
    Color color;      ///< For the glass's `Material::color`; its alpha is how much it hides.
};

struct Rim {
    std::string name;
    float value = 0;
    float bonus = 0;  ///< Percent more acceleration.
    RimDesign design;
};

struct Spoiler {
    std::string name;
    float value = 0;
    float bonus = 0;  ///< Percent more top speed.
    std::string shape;
};

/// `assets/cars/parts.json`. Saved games hold places in these lists, so rows are only ever added at the end.
struct PartCatalog {
    std::vector<Paint> paints;  ///< Exactly six: the paint ids after them mean coatings.
    std::vector<Coating> coatings;
    std::vector<Tint> tints;
    std::vector<Rim> rims;
    std::vector<Spoiler> spoilers;  ///< Those for sale, then the gifts.
    int spoilersForSale = 0;
    std::map<std::string, RimDesign> stockRims;
};

/// Read on first use; a bad row throws `DataError`.
const PartCatalog& CarParts();

/// The text of `node`, which must be a key of `table`.
template <class Table>
std::string ReadKeyOf(const Table& table, const DataNode& node) {
    std::string key = node.As<std::string>();
    if (!table.contains(key)) node.Fail("nothing is called \"" + key + "\"");
    return key;
}

}  // namespace Art
