/*
 * Reads the rims and wheels from their data files into lists that are built once and then shared
 * by reference. Row order matters, because wheels name their rim by its index and the meshes are
 * requested by index too. Each row is checked while it is read, so mistakes in the data surface at
 * loading.
 */
#include "art/wheels/wheel_design.hpp"

#include "art/wheels/finish.hpp"

namespace Art {
namespace {

RimShape ReadRim(const DataNode& row) {
    RimShape rim;
    if (row.Has("flats")) {
        for (const Vec2& flat : row["flats"].AsList<Vec2>()) rim.flats.push_back({flat.x, flat.y});
    }
    if (row.Has("arcs")) {
        // Listed arcs replace the default full circle instead of adding to it.
        rim.arcs.clear();
        for (const Vec2& arc : row["arcs"].AsList<Vec2>()) {
            // Path divides an arc into segments by its length, so an empty or backward arc would
            // give it none.
            if (arc.y <= arc.x) row["arcs"].Fail("an arc must end after it begins");
            rim.arcs.push_back({arc.x, arc.y});
        }
    }
    for (const float angle : {kGripFrom, kGripTo}) {
        // Both ends of the grip need rim close to radius 1. A flat at 90 degrees and distance 0.8
        // pulls the rim at 54 degrees in to about 0.979 and is refused. The negated comparison
        // also refuses a result that is not a number.
        if (!rim.Covers(angle) || !(glm::length(rim.PointAt(angle)) > 0.98f))
            row.Fail("the hands cannot hold this rim");
    }
    return rim;
}

WheelDesign ReadWheel(const DataNode& row) {
    WheelDesign wheel;
    wheel.name = row.Get<std::string>("name");
    wheel.rim = row.Get<int>("rim");
    // Loads the rims if they are not loaded yet. Checking here lets later code use the index
    // directly.
    if (wheel.rim < 0 || wheel.rim >= std::ssize(RimShapes())) row["rim"].Fail("no such row in rims.json");
    wheel.finish = ReadFinish(row["finish"]);
    // The value the design starts with serves as the default when the row has none.
    wheel.thickness = row.Get("thickness", wheel.thickness);
    wheel.dents = row.Get("dents", wheel.dents);
    if (row.Has("grips")) wheel.grips = ReadFinish(row["grips"]);
    wheel.accent = ReadFinish(row["accent"]);

    const DataNode spokes = row["spokes"], hub = row["hub"];
    // The names must stand in the order of the enum's values, since nothing else links the text to
    // them. The same holds for the hub, emblem and extras.
    wheel.spokes = {spokes["style"].AsEnum<SpokeStyle>({"wire", "rods", "turned", "bar", "drilled", "fork", "wing"}),
                    spokes["angles"].AsList<float>(), spokes.Get<float>("width"), ReadFinish(spokes["finish"])};
    wheel.hub = {hub["shape"].AsEnum<HubShape>({"nut", "round", "pad", "shield", "hexagon", "panel"}),
                 hub.Get<Vec2>("size"), ReadFinish(hub["finish"]), ReadFinish(hub["trim"])};
    if (row.Has("emblem")) {
        wheel.emblem = row["emblem"]["shape"].AsEnum<EmblemShape>(
            {"none", "dot", "star", "bolt", "gem", "heart", "crown", "flag"});
        wheel.emblemFinish = ReadFinish(row["emblem"]["finish"]);
    }
    // The order is kept, and SteeringWheelMesh adds the extras in that order.
    for (const DataNode& extra : row["extras"].Rows()) {
        wheel.extras.push_back(extra.AsEnum<WheelExtra>({"patches", "studs", "gems", "ribs", "stitches", "marker",
                                                         "neon", "knob", "hornRing", "bolts", "buttons", "dials",
                                                         "keypad", "screen", "shiftLights", "paddles"}));
    }
    return wheel;
}

}  // namespace

const std::vector<RimShape>& RimShapes() {
    static const std::vector<RimShape> rims = DataNode::Load("wheels/rims.json").ReadRows(ReadRim);
    return rims;
}

const std::vector<WheelDesign>& WheelDesigns() {
    // ReadWheel calls RimShapes while this list is being built. ReadRim must not ask for the
    // wheels in turn, as that would re-enter an unfinished static.
    static const std::vector<WheelDesign> wheels = DataNode::Load("wheels/wheels.json").ReadRows(ReadWheel);
    return wheels;
}

}  // namespace Art
