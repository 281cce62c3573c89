/*
 * Builds the card that describes a vehicle: name and percentage on the left, a rarity tag on the
 * right, and three stats with bars below. The `VehicleIDCard` script is added first, and the
 * helpers then fill its fields with the labels, sliders, sprites and value ranges that it works
 * with. The card holds no data of any particular car when it is returned.
 */
#include "scenes/level_end/vehicle_card.hpp"

#include "art/cars/part_catalog.hpp"
#include "scenes/level_end/screens.hpp"

namespace Scenes {
namespace {

const Vec2 kCardSize{500, 168};

// Filled by position in `BuildVehicleCard`, so changing the order of the fields means changing the
// three calls. The two names are swapped without an error, as both are strings.
struct StatLook {
    std::string sliderName;
    std::string textName;
    const char* captionKey;
    Icon icon;
    Tone tone;
    float x;
};

// `slider` and `text` are references to the card's own fields, which this function fills.
void AddStat(Widget& face, const StatLook& look, Ref<Slider>& slider, Ref<Label>& text) {
    // Wells are 154 wide and stand at -160, 0 and 160, so there is 6 between them, and 13 is left
    // at each side of the 500 wide card.
    Widget& well = Kit::AddWell(face, "stat", {154, 82}).Dock(Anchor::Bottom, look.x, 14);
    Localize(well.AddLabel("caption", "", Kit::Plain(15)).At(Anchor::Top, 0, -13).Sized(140, 20), look.captionKey);
    Widget& row = Kit::AddFittedRow(well, "row", 6, 4).At(0, 1);
    Kit::AddIcon(row, "icon", look.icon, 32);
    row.AddLabel(look.textName, "", Kit::Coloured(27, look.tone)).Into(text);
    Kit::AddBar(well, look.sliderName, {.tone = look.tone, .size = {134, 16}})->At(Anchor::Bottom, 0, 15).Into(slider);
}

void AddHeading(Widget& face, VehicleIDCard& card) {
    face.AddLabel("carName", "", Kit::Plain(32, TextAlign::Left))
        .Dock(Anchor::TopLeft, 20, -10)
        .Sized(310, 36)
        .Into(card.carName);
    face.AddLabel("perecentage", "", Kit::Paragraph(18, TextAlign::Left))
        .Dock(Anchor::TopLeft, 20, -45)
        .Sized(320, 22)
        .Into(card.perecentage);

    // One pill in four tones, one for each rarity. These must be set before the tag is made, as
    // its background starts with `commonImage`.
    card.commonImage = SpriteOf(Plate::Pill, Tone::Green);
    card.rareImage = SpriteOf(Plate::Pill, Tone::Blue);
    card.epicImage = SpriteOf(Plate::Pill, Tone::Purple);
    card.legendaryImage = SpriteOf(Plate::Pill, Tone::Orange);
    Widget& tag = face.AddWidget("rarity").Dock(Anchor::TopRight, -14, -16).Sized(144, 42);
    Kit::AddCapsule(tag, "rarenessBG", card.commonImage).Into(card.rarenessBG);
    tag.AddLabel("rarenessText", "", Kit::Outlined(22)).Fill(12, 2, 12, 2).Into(card.rarenessText);
}

void Tune(VehicleIDCard& card) {
    const DataNode ranges = DataNode::Load("level_end.json")["card"];
    // A range is stored as a pair, with the minimum in x and the maximum in y: (10, 50) gives a
    // slider from 10 to 50. The two floats are written in place through references.
    const auto read = [&](const char* key, float& min, float& max) {
        const Vec2 range = ranges.Get<Vec2>(key);
        min = range.x;
        max = range.y;
    };
    read("worth", card.valueSliderMin, card.valueSliderMax);
    read("topSpeed", card.speedSliderMin, card.speedSliderMax);
    read("acceleration", card.accelerationSliderMin, card.accelerationSliderMax);
    // Bonuses are appended in catalogue order, so the index of a value is the index of the rim,
    // and likewise for spoilers. Running this twice on one card would list them all twice.
    for (const Rim& rim : CarParts().rims) card.rimPerformanceValues.push_back(rim.bonus);
    for (const Spoiler& spoiler : CarParts().spoilers) card.spoilerPerformanceValues.push_back(spoiler.bonus);
}

}  // namespace

VehicleIDCard& BuildVehicleCard(Widget& frame) {
    auto& card = frame.Object().Add<VehicleIDCard>();
    frame.Sized(kCardSize.x, kCardSize.y).Into(card.cardGroup).Group().alpha = 0;
    Widget& face = Kit::AddCard(frame, "face", kCardSize);
    AddHeading(face, card);
    AddStat(face, {"valueSlider", "carValue", "CARD_WORTH", Icon::Cash, Tone::Yellow, -160}, card.valueSlider,
            card.carValue);
    AddStat(face, {"speedSlider", "carTopSpeed", "CARD_TOP_SPEED", Icon::Gauge, Tone::Sky, 0}, card.speedSlider,
            card.carTopSpeed);
    AddStat(face, {"accelerationSlider", "carAcceleration", "CARD_ACCELERATION", Icon::Bolt, Tone::Orange, 160},
            card.accelerationSlider, card.carAcceleration);
    Tune(card);
    return card;
}

}  // namespace Scenes
