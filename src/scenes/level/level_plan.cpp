/*
 * Turns the JSON data of levels, economy and tuning into plain structures and checks it on the
 * way. ReadLevelPlan takes a level's name and landscape, then hands its road rows one at a time to
 * a RowReader, which appends pieces to the plan. A row's distance counts from the last piece
 * already there, so rows must be read in order. A mistake in a road row ends in RowReader::Fail,
 * which puts the level's name before the problem. Regular levels, bonus levels and tuning are each
 * loaded on first use and then kept.
 */
#include "scenes/level/level_plan.hpp"

#include <fmt/format.h>

#include "art/cars/part_catalog.hpp"
#include "art/road/gates.hpp"
#include "art/road/road.hpp"
#include "engine/text/numbers.hpp"
#include "engine/text/strings.hpp"
#include "game/core/runner/player_controller.hpp"

namespace Scenes {
namespace {

using Kind = PlannedPiece::Kind;
using Names = std::vector<std::string>;

/// Clear road between the last piece and the finish line, at least.
constexpr float kRunOut = 12;

// Takes any list whose items have a name and keeps its order, because IndexOf turns the position
// of a name into the variant number.
template <class Rows>
Names NamesOf(const Rows& rows) {
    Names names;
    for (const auto& row : rows) names.push_back(row.name);
    return names;
}

/// Reads one row of a level's road, such as "18: paint=Red@L cone@0.5>3".
class RowReader {
public:
    // Only references are kept, so the row and the plan must outlive the reader. ReadLevelPlan
    // makes a reader for a single call of Read.
    RowReader(const DataNode& row, LevelPlan& plan) : row_(row), plan_(plan) {}

    void Read() {
        const Names halves = Split(row_.As<std::string>(), ':');
        if (halves.size() != 2) Fail("a row reads \"DISTANCE: PIECE PIECE ...\"");
        const float gap = Number(halves[0]);
        // Zero is refused as well, so pieces that stand side by side have to share one row.
        if (gap <= 0) Fail("a row must lie beyond the one before");
        // The first row counts from 0 and later ones from the last piece. After a piece at 30, a
        // row that starts with 18 puts all its pieces at 48; z is fixed before the loop, so they
        // don't push one another on.
        const float z = gap + (plan_.pieces.empty() ? 0 : plan_.pieces.back().z);
        for (const std::string& word : Split(Trim(halves[1]), ' ')) plan_.pieces.push_back(Piece(word, z));
    }

private:
    PlannedPiece Piece(const std::string& word, float z) const {
        // The position of a word in this list is cast to Kind, so the order must be that of the
        // enumerators: "pair" is 0, "mystery" 1, "gate" 2. A word put in the middle shifts all
        // those after it.
        static const Names kKinds{"pair", "mystery", "gate", "paint",   "coating", "wheel", "slot",
                                  "key",  "speed",   "cone", "barrier", "spinner", "bump",  "spikes"};
        const auto [what, where] = Cut(word, '@');
        const auto [kind, variant] = Cut(what, '=');
        const auto [from, to] = Cut(where, '>');

        PlannedPiece piece{.kind = static_cast<Kind>(IndexOf(kind, kKinds)), .z = z};
        piece.variant = Variant(piece.kind, variant);
        const bool spansRoad = piece.IsPair() || piece.kind == Kind::SpeedZone;
        // One test catches both mistakes: a piece that spans the road must have no place, and any
        // other must have one. "speed=2@L" fails, and so does a bare "cone".
        if (spansRoad != where.empty()) Fail(word + (spansRoad ? " spans the road" : " needs a place, such as @L"));
        if (!spansRoad) piece.x = Place(from);
        if (!to.empty() && piece.kind != Kind::Gate && !piece.IsObstacle()) Fail(word + " can't slide");
        // Without a target, slidesTo keeps the default that PlannedPiece gives it.
        if (!to.empty()) piece.slidesTo = Place(to);
        return piece;
    }

    // What the result means depends on the kind: a position in the list of paints, coatings, wheel
    // finishes or slot worths, or, for a speed zone, the number itself. The remaining kinds give 0
    // and refuse any variant.
    int Variant(Kind kind, const std::string& text) const {
        switch (kind) {
            case Kind::Paint:
                return IndexOf(text, NamesOf(CarParts().paints));
            case Kind::CarCoating:
                return IndexOf(text, NamesOf(CarParts().coatings));
            case Kind::WheelCoating:
                return IndexOf(text, {"Leather", "Pink", "Carbon"});
            case Kind::SlotMachine: {
                Names worths;
                // Worths are written in thousands, so 5000 is chosen with "5K" and 2500 with
                // "2.5K". The order of kSlotWorths is kept, so the index found here is an index
                // into it.
                for (const float worth : PlayerController::kSlotWorths)
                    worths.push_back(fmt::format("{}K", worth / 1000));
                return IndexOf(text, worths);
            }
            case Kind::SpeedZone:
                return ToInt(Number(text));
            default:
                if (!text.empty()) Fail("nothing to choose with \"=" + text + "\"");
                return 0;
        }
    }

    // A place is a letter for one of the gates' two sides or the middle, or else a number measured
    // from the middle, negative on the side of L. Half the road's width is still allowed. The same
    // limit holds for the start and the end of a slide.
    float Place(const std::string& text) const {
        const float x = text == "L" ? -kGateOffset : text == "R" ? kGateOffset : text == "C" ? 0 : Number(text);
        if (std::abs(x) > kRoadWidth / 2) Fail(text + " is off the road");
        return x;
    }

    float Number(const std::string& text) const {
        const std::optional<float> number = ParseNumber<float>(text);
        if (!number) Fail("\"" + text + "\" is not a number");
        return *number;
    }

    // The match is exact, case included. A variant left out, as in "paint@L", arrives as empty
    // text and is looked up like any other; the message lists the names that would do.
    int IndexOf(const std::string& text, const Names& names) const {
        const auto found = std::ranges::find(names, text);
        if (found == names.end()) Fail(fmt::format("\"{}\" is not one of {}", text, fmt::join(names, ", ")));
        return static_cast<int>(found - names.begin());
    }

    /// What stands before the mark, and what after.
    static std::pair<std::string, std::string> Cut(const std::string& text, char mark) {
        // Cuts at the first mark. Without one, at is npos, so the first part is the whole text and
        // the second is empty: "cone" and "cone@" give the same result.
        const std::size_t at = text.find(mark);
        return {text.substr(0, at), at == std::string::npos ? "" : text.substr(at + 1)};
    }

    // Because this never returns, Number may dereference its optional and IndexOf may use its
    // iterator straight after their checks.
    [[noreturn]] void Fail(const std::string& problem) const { row_.Fail(plan_.name + ": " + problem); }

    const DataNode& row_;
    LevelPlan& plan_;
};

LevelPlan ReadLevelPlan(const DataNode& level) {
    LevelPlan plan;
    plan.name = level.Get<std::string>("name");
    const auto landscape = std::ranges::find(Landscapes(), level.Get<std::string>("landscape"), &Landscape::name);
    if (landscape == Landscapes().end()) level["landscape"].Fail(plan.name + ": no such landscape");
    // The plan points into the list that Landscapes() returns and doesn't own the landscape, so
    // that list must live at least as long as the plan.
    plan.landscape = &*landscape;

    for (const DataNode& row : level["road"].Rows()) RowReader(row, plan).Read();
    // This also makes sure that there is at least one piece, which the call of back() below
    // depends on.
    if (std::ranges::count_if(plan.pieces, &PlannedPiece::IsMoneyGate) < 2) {
        level.Fail(plan.name + ": a level needs two money gates");
    }
    // Adds the run-out to the last piece and rounds up to whole road segments. If a segment were
    // 10 long, a last piece at 93 would need 105 and give 110.
    plan.length = std::ceil((plan.pieces.back().z + kRunOut) / kRoadSegmentLength) * kRoadSegmentLength;
    return plan;
}

}  // namespace

std::vector<LevelPlan> ReadLevelPlans(const DataNode& levels) { return levels.ReadRows(ReadLevelPlan); }

std::vector<LevelEconomyItem> ReadEconomy(const DataNode& rows) {
    return rows.ReadRows([](const DataNode& row) {
        // The presence of "teaser" decides isTeaser, not its value, so a teaser of 0 still counts
        // as one. "factors" and "wildCard" may be left out and are then false.
        const LevelEconomyItem item{.levelMinValue = row.Get<float>("min"),
                                    .levelMaxValue = row.Get<float>("max"),
                                    .multiplyGatesEnabled = row.Get("factors", false),
                                    .wildCardEnabled = row.Get("wildCard", false),
                                    .isTeaser = row.Has("teaser"),
                                    .teasedCarValue = row.Get("teaser", 0.0f)};
        // Equal bounds are accepted, and since min can't be below 0, max can't be either.
        if (item.levelMinValue < 0 || item.levelMinValue > item.levelMaxValue) row.Fail("min must be from 0 to max");
        return item;
    });
}

const std::vector<LevelPlan>& RegularLevels() {
    // The file is read on the first call only, and that happens once even if threads race for it.
    // Later calls return the same vector, so references to its plans stay good while the program
    // runs.
    static const std::vector<LevelPlan> levels = ReadLevelPlans(DataNode::Load("levels/regular.json"));
    return levels;
}

const std::vector<LevelPlan>& BonusLevels() {
    static const std::vector<LevelPlan> levels = ReadLevelPlans(DataNode::Load("levels/bonus.json"));
    return levels;
}

const RunTuning& Tuning() {
    // The parsed file lives only inside the lambda; what stays is the finished structure. None of
    // these fields is given a fallback, unlike the optional ones in ReadEconomy.
    static const RunTuning tuning = [] {
        const DataNode file = DataNode::Load("levels/tuning.json");
        return RunTuning{.movementSpeed = file.Get<float>("movementSpeed"),
                         .sideMovementSpeed = file.Get<float>("sideMovementSpeed"),
                         .rotateSpeed = file.Get<float>("rotateSpeed"),
                         .border = file.Get<float>("border"),
                         .runnerWidth = file.Get<float>("runnerWidth"),
                         .slippage = file.Get<float>("slippage"),
                         .multiplicationAmounts = file["multiplicationAmounts"].AsList<float>(),
                         .divisionAmounts = file["divisionAmounts"].AsList<float>()};
    }();
    return tuning;
}

}  // namespace Scenes
