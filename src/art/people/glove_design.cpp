/*
 * Reads the glove designs from their data file into a list that lives as long as the program.
 * GloveDesigns loads it on the first call, and ReadGlove handles one row, handing its patches and
 * bands to their own readers.
 */
#include "art/people/glove_design.hpp"

#include "art/wheels/finish.hpp"

namespace Art {
namespace {

GloveDesign::Patch ReadPatch(const DataNode& row) {
    const Vec2 size = row.Get<Vec2>("size"), half = size / 2.0f, centre = row.Get<Vec2>("at");
    // Checked before the outline is built from the size, so a flat or reversed patch is reported
    // at its own key.
    if (half.x <= 0 || half.y <= 0) row["size"].Fail("must be above 0");
    Outline outline = row.Has("rounding") ? RoundedRectOutline(size, row.Get<float>("rounding"), 3)
                                          : Outline{-half, {half.x, -half.y}, half, {-half.x, half.y}};
    const Vec2 turn = OnCircle(row.Get("angle", 0.0f));
    // `turn` serves as the patch's own x axis and its perpendicular as the y axis, so corners are
    // turned about the patch's middle before being moved to `centre`.
    for (Vec2& corner : outline) corner = centre + corner.x * turn + corner.y * Vec2(-turn.y, turn.x);
    return {outline, ReadFinish(row["finish"])};
}

GloveDesign::Band ReadBand(const DataNode& row) {
    return {row.Get<float>("from"), row.Get<float>("to"), ReadFinish(row["finish"])};
}

GloveDesign ReadGlove(const DataNode& row) {
    GloveDesign glove;
    glove.name = row.Get<std::string>("name");
    // A row without a finish is a bare hand, and its other keys are not read.
    if (!row.Has("finish")) return glove;
    glove.finish = ReadFinish(row["finish"]);
    glove.cuff = ReadFinish(row["cuff"]);
    glove.fingerless = row.Get("fingerless", false);
    if (row.Has("patches")) glove.patches = row["patches"].ReadRows(ReadPatch);
    if (row.Has("bands")) glove.bands = row["bands"].ReadRows(ReadBand);
    if (row.Has("studs")) {
        // The names follow the order of KnuckleStud. The stud finish is read even for "none".
        glove.studs = row["studs"].AsEnum<KnuckleStud>({"none", "pad", "gem", "spike"});
        glove.studFinish = ReadFinish(row["studFinish"]);
    }
    return glove;
}

}  // namespace

const std::vector<GloveDesign>& GloveDesigns() {
    // If loading throws, the list stays unset and the next call tries again.
    static const std::vector<GloveDesign> gloves = DataNode::Load("people/gloves.json").ReadRows(ReadGlove);
    return gloves;
}

}  // namespace Art
