/*
 * Builds what stands on the road from a level's plan. `BuildRoadPieces` makes one place per
 * planned piece, at its `x` and `z`, and `AddPiece` picks the builder for its kind. That builder
 * puts the model under the place, then adds the tagged trigger or collider and the game
 * components. Positions inside a builder are therefore relative to the place, not to the road.
 * Places with money gates also go into the level's `gateList`.
 */
#include "art/cars/car_icons.hpp"
#include "art/effects/effects.hpp"
#include "art/road/gates.hpp"
#include "art/road/obstacles.hpp"
#include "art/road/road.hpp"
#include "art/wheels/steering_wheels.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigid_body.hpp"
#include "game/core/avatar/value_bands.hpp"
#include "game/core/economy/money_formatter.hpp"
#include "game/core/gates/clears_when_passed.hpp"
#include "game/core/gates/money_gates.hpp"
#include "game/core/gates/obstacles.hpp"
#include "game/core/gates/paint_gates.hpp"
#include "game/core/gates/slot_machine.hpp"
#include "game/core/levels/level.hpp"
#include "game/core/runner/player_controller.hpp"
#include "game/core/runner/tags.hpp"
#include "game/ui/chest_room/rotate_key.hpp"
#include "scenes/level/levels.hpp"

namespace Scenes {
namespace {

using Kind = PlannedPiece::Kind;

// Added to the trigger's width for a side of a pair and taken off for a gate on its own, which
// moves each edge by half of it, 0.01.
constexpr float kSeam = 0.02f;

void ClearWhenPassed(const GateModel& model) {
    auto& clears = model.root->Add<ClearsWhenPassed>();
    clears.panel = model.panel;
    clears.label = model.label;
}

/// A gate counts when the middle of the runner is inside it. So of two side by side, the runner passes one; and on the
/// centre line, neither, unless they have a `seam` in common.
void AddGateTrigger(SceneObject& gate, std::string_view tag, float seam = -kSeam) {
    // The runner's own box is `runnerWidth` wide, so two boxes overlap while their centres are
    // less than half the sum of their widths apart. With the runner's width taken off here, that
    // distance is half of `kGateWidth + seam`: the gate's own half-width, give or take 0.01.
    AddRoadTrigger(gate, tag, kGateWidth - Tuning().runnerWidth + seam);
}

/// For `MovingGate` and `MoveObstacles`. Answers whether the piece slides.
template <class Slider>
bool SetUpSlide(Slider& slider, SceneObject& part, const PlannedPiece& piece) {
    // The moving part is set even for a piece that stands still; such a piece gets no targets.
    slider.movingPart = part;
    if (!piece.slidesTo) return false;
    // The targets hang on the slider's object, so they count from the piece's own place. With `x`
    // 1 and `slidesTo` -2, `target01` lies 3 to the left and `target02` where the piece began.
    slider.target01 = slider.Object().AddChild("target01", kRight * (*piece.slidesTo - piece.x));
    slider.target02 = slider.Object().AddChild("target02");
    return true;
}

template <class Display>
Display& AddGateDisplay(SceneObject& place) {
    Display& display = place.Add<Display>();
    display.positiveColor = kGoodGateColor;
    display.negativeColor = kBadGateColor;
    display.wildCardColor = kWildGateColor;
    return display;
}

/// `x` is 0 for a gate on its own. The two sides of a pair leave no way between them.
Gate& AddGateSide(SceneObject& place, float x, Ref<Label>& label) {
    const GateModel model = BuildMoneyGate(place);
    model.root->SetLocalPosition(kRight * x);
    // Only `AddSingleGate` passes an exact 0. The sides of a pair pass plus and minus
    // `kGateOffset` and get the wider trigger.
    AddGateTrigger(*model.root, Tags::kGate, x == 0 ? -kSeam : kSeam);
    ClearWhenPassed(model);
    label = model.label;
    Gate& gate = model.root->Add<Gate>();
    gate.gateSpriteRenderer = model.panel;
    return gate;
}

void AddPair(SceneObject& place, const PlannedPiece& piece) {
    MoneyGate& pair = AddGateDisplay<MoneyGate>(place);
    pair.forceWildCard = piece.kind == Kind::MysteryPair;
    pair.leftGate = AddGateSide(place, -kGateOffset, pair.moneyTextLeft);
    pair.rightGate = AddGateSide(place, kGateOffset, pair.moneyTextRight);
    // The labels have names only from here on, because `AddGateSide` is what fills the two
    // references.
    pair.moneyTextLeft->Named("moneyTextLeft");
    pair.moneyTextRight->Named("moneyTextRight");
    // Both sides have to exist before either can be given the other's collider, the one that
    // `AddGateTrigger` put on the side's root.
    pair.leftGate->otherCollider = pair.rightGate->Object().Get<Collider>();
    pair.rightGate->otherCollider = pair.leftGate->Object().Get<Collider>();
}

void AddSingleGate(SceneObject& place, const PlannedPiece& piece) {
    MovingGate& single = AddGateDisplay<MovingGate>(place);
    single.movingGate = AddGateSide(place, 0, single.moneyText);
    single.moneyText->Named("moneyText");
    // The gate's own object is the part that moves, while the targets hang on the place above it
    // and so do not travel along. Without `slidesTo` the answer is false and movement stays off.
    single.allowMovement = SetUpSlide(single, single.movingGate->Object(), piece);
}

void AddPaintGate(SceneObject& place, const PlannedPiece& piece) {
    const PaintGateModel model = BuildPaintGate(place);
    AddGateTrigger(*model.root, Tags::kColorGate);
    model.curtain->Object().Add<ColorGateScript>().speed = 0.6f;
    ColorGate& gate = model.root->Add<ColorGate>();
    gate.colorIndex = piece.variant;
    gate.colorPlane = model.curtain;
    gate.sprayParticle = BuildEffect(*model.sprayAnchor, "paint_spray").emitter;
    gate.sprayParticle->Object().SetLocalEuler({90, 0, 0});
    gate.sprayParticle->playsWhenEnabled = true;
}

void AddCarCoatingGate(SceneObject& place, const PlannedPiece& piece) {
    const GateModel model = BuildCarCoatingGate(place);
    AddGateTrigger(*model.root, Tags::kCarCoatingGate);
    CarCoatingGate& gate = model.root->Add<CarCoatingGate>();
    gate.carCoatingIndex = piece.variant;
    gate.colorSpriteRenderer = model.panel;
}

void AddWheelCoatingGate(SceneObject& place, const PlannedPiece& piece) {
    const GateModel model = BuildWheelCoatingGate(place);
    AddGateTrigger(*model.root, Tags::kCoatingGate);
    ClearWhenPassed(model);
    CoatingGate& gate = model.root->Add<CoatingGate>();
    gate.coatingIndex = piece.variant;
    gate.gateSpriteRenderer = model.panel;
    gate.coatingText = model.label->Named("coatingText");
    // The sprites enter the list in this order: leather at 0, pink at 1, carbon at 2. Whatever
    // reads the list by index depends on it.
    for (const WheelCoating coating : {WheelCoating::Leather, WheelCoating::Pink, WheelCoating::Carbon}) {
        gate.spriteList.push_back(Sprite::Of(WheelCoatingTexture(coating)));
    }
}

void AddSlotMachine(SceneObject& place, const PlannedPiece& piece) {
    constexpr int kPictures = 4;
    // A `variant` outside the table ends the build here, because `at` throws.
    const float worth = PlayerController::kSlotWorths.at(piece.variant);
    const GateModel model = BuildSlotMachineGate(place);
    model.label->SetText(MoneyFormatter::Format(worth));
    AddGateTrigger(*model.root, Tags::kSlotMachine);
    ClearWhenPassed(model);
    model.root->Add<SlotMachineGate>().slotIndex = piece.variant;

    // The car that the slot pays for, and those that a few more gates would make of it.
    RandomCarEffect& effect = model.root->Add<RandomCarEffect>();
    effect.ChangeFrequence = 1.2f;
    // The span reads the band that `BandOf` answers and the three right after it in memory. So a
    // slot's worth must fall in a band that has at least three more behind it in the table.
    for (const ValueBand& band : std::span(&BandOf(worth, 1), kPictures)) {
        // The four pictures share one spot and start at scale 0, so none shows until something
        // scales it up.
        SceneObject& holder = model.root->AddChild("SpriteObjects", {0, kGateHeight + 3.1f, -0.3f}).SetLocalScale(0);
        WorldSprite& picture = holder.Add<WorldSprite>();
        picture.sprite = Sprite::Of(CarIcon(band.car));
        picture.size = {3.9f, 2.6f};
        effect.SpriteObjects.emplace_back(holder);
    }
}

void AddKey(SceneObject& place) {
    const RoadPiece key = BuildChestKey(place);
    key.body->GetInTree<MeshView>()->Object().Add<RotateKey>();
    // The trigger is as wide as the key but as tall as a gate. The runner's width is not taken off
    // as it is for gates, so touching the key with an edge is enough.
    AddRoadTrigger(*key.root, Tags::kChestKey, key.hitBox.Size().x);
}

// Here `variant` is a length along the road: 12 puts `Exit` 12 ahead of `Entry`. Both triggers
// span the whole width of the road.
void AddSpeedZone(SceneObject& place, const PlannedPiece& piece) {
    const auto length = static_cast<float>(piece.variant);
    BuildSpeedZone(place, length);
    AddRoadTrigger(place.AddChild("Entry"), Tags::kSpeedUp, kRoadWidth);
    AddRoadTrigger(place.AddChild("Exit", kForward * length), Tags::kSlowDown, kRoadWidth);
}

// Puts the tag, the collider and what reacts to a hit on the model's body, and the sliding on the
// parent of its root. The root must therefore have a parent, and the slide's targets stay put
// while the root moves.
void AddObstacle(const RoadPiece& model, const PlannedPiece& piece, ObstacleTypes type) {
    SceneObject& body = *model.body;
    body.tag = Tags::kRoadObstacle;
    body.Add<RoadObstacle>();
    body.Add<ObstacleType>().Value = type;
    BoxCollider& collider = body.Add<BoxCollider>();
    collider.center = model.hitBox.Centre();
    collider.size = model.hitBox.Size();
    if (model.animator) body.Add<ObstacleDelay>().animator = model.animator;

    MoveObstacles& motion = model.root->Parent()->Add<MoveObstacles>();
    motion.canMove = SetUpSlide(motion, *model.root, piece);
    // A spinner is the barrier's model with this switched on; its obstacle type is the barrier's
    // too.
    motion.canRotate = piece.kind == Kind::Spinner;

    // What lies flat is driven over; what stands is knocked away.
    collider.isTrigger = type == ObstacleTypes::SpeedBump || type == ObstacleTypes::GroundSpikes;
    // Bumps and spikes end here as plain triggers. Only cones and barriers, spinning ones
    // included, get a simulated body.
    if (collider.isTrigger) return;
    RigidBody& rigidBody = body.Add<RigidBody>(RigidBody::Motion::Simulated);
    rigidBody.mass = 0.13f;
    rigidBody.gravity = 24;
    // Once woken it veers off the road, and hides nothing that comes next.
    const float side = piece.x < 0 ? -1 : 1;
    // A piece on the centre line counts as one on the right. At `x` -2, `side` is -1: it flies
    // left at 5 and its last spin value is 200 instead of -200.
    rigidBody.velocity = kRight * (5 * side);
    rigidBody.spin = {320, 60, -200 * side};
    body.Add<ObstacleForce>().rigidBody = rigidBody;
}

// There is no default case: a new kind that is not added here would leave its place empty.
void AddPiece(SceneObject& place, const PlannedPiece& piece) {
    switch (piece.kind) {
        case Kind::Pair:
        case Kind::MysteryPair:
            return AddPair(place, piece);
        case Kind::Gate:
            return AddSingleGate(place, piece);
        case Kind::Paint:
            return AddPaintGate(place, piece);
        case Kind::CarCoating:
            return AddCarCoatingGate(place, piece);
        case Kind::WheelCoating:
            return AddWheelCoatingGate(place, piece);
        case Kind::SlotMachine:
            return AddSlotMachine(place, piece);
        case Kind::Key:
            return AddKey(place);
        case Kind::SpeedZone:
            return AddSpeedZone(place, piece);
        case Kind::Cone:
            return AddObstacle(BuildCone(place), piece, ObstacleTypes::Cone);
        case Kind::Barrier:
        case Kind::Spinner:
            return AddObstacle(BuildBarrier(place), piece, ObstacleTypes::Default);
        case Kind::Bump:
            return AddObstacle(BuildSpeedBump(place), piece, ObstacleTypes::SpeedBump);
        case Kind::Spikes:
            return AddObstacle(BuildGroundSpikes(place), piece, ObstacleTypes::GroundSpikes);
    }
}

}  // namespace

void AddRoadTrigger(SceneObject& object, std::string_view tag, float width) {
    constexpr float kDepth = 0.3f;
    object.tag = tag;
    BoxCollider& collider = object.Add<BoxCollider>();
    collider.isTrigger = true;
    // Raised by half its height, the box stands on the object's origin instead of reaching below
    // it.
    collider.center = kUp * (kGateHeight / 2);
    collider.size = {width, kGateHeight, kDepth};
}

SceneObject& BuildRoadPieces(Level& level, const LevelPlan& plan) {
    SceneObject& parent = level.Object().AddChild("gateParentObject");
    for (const PlannedPiece& piece : plan.pieces) {
        SceneObject& place = parent.AddChild(piece.IsMoneyGate() ? "gateList" : "Piece", {piece.x, 0, piece.z});
        AddPiece(place, piece);
        // The list holds the place, where `MoneyGate` or `MovingGate` sits, and not the gate's own
        // object. It keeps the order of `plan.pieces`.
        if (piece.IsMoneyGate()) level.gateList.emplace_back(place);
    }
    return parent;
}

}  // namespace Scenes
