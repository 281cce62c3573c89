/*
 * Loads the wardrobes from JSON on first use and keeps them for lookup by gender.
 */
#include "art/people/wardrobe.hpp"

#include "art/wheels/finish.hpp"

namespace Art {
namespace {

Wardrobe ReadWardrobe(const DataNode& row) {
    const auto read = [&](const char* key) { return ReadFinish(row[key]); };
    // Fills `Wardrobe` by position: keep the order of its fields, as a swap would still compile.
    return {read("skin"),   read("nails"), read("hair"),     read("eyes"),  read("jewellery"), read("jacket"),
            read("stripe"), read("shirt"), read("trousers"), read("shoes"), read("cap")};
}

}  // namespace

const Wardrobe& WardrobeOf(Gender gender) {
    static const std::vector<Wardrobe> wardrobes = DataNode::Load("people/wardrobe.json").ReadRows(ReadWardrobe);
    // The rows must follow the order of `Gender`; `at` throws if one is missing.
    return wardrobes.at(static_cast<std::size_t>(gender));
}

}  // namespace Art
