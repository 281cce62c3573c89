/*
 * Builds the two screens that multiply the car's worth: a wheel that turns under a fixed pointer,
 * and a dial whose needle swings over fixed parts. Both start from the same hidden, dimmed screen
 * and end with an offer button and a decline button. The wheel's script is given its pictures,
 * colours and amounts, and reports the multiplier under the pointer through `pointedAt`. The dial
 * is instead driven by its animation, whose timed events call `SetMultiplier` as the needle enters
 * each part.
 */
#include <algorithm>

#include "engine/tween/tweens.hpp"
#include "game/ui/level_end/eol_wheel_alternative.hpp"
#include "game/ui/level_end/wheel_fortune_script.hpp"
#include "scenes/level_end/multiplier_faces.hpp"
#include "scenes/level_end/screens.hpp"

namespace Scenes::LevelEnd {
namespace {

const Vec2 kOfferSize{330, 100};
constexpr float kOfferY = -290;
constexpr float kDeclineY = -382;

// The screen comes back hidden, so both callers can fill it in any order before it is shown.
Kit::ScreenParts AddMultiplierScreen(SceneObject& root, std::string name) {
    const auto screen = Kit::AddScreen(root, std::move(name));
    screen->Hidden();
    Kit::AddDim(*screen);
    AddTitle(*screen.page, "title", "MULTIPLY", Tone::Purple);
    return screen;
}

/// A label that stands upright when its bearing, in degrees clockwise, is turned to the top.
Label& AddMultiplierLabel(Widget& face, std::string name, std::string text, float bearing) {
    const float radians = glm::radians(bearing);
    // Sine gives x and cosine gives y because the bearing starts at the top and runs clockwise: 90
    // degrees lands at (136, 0), on the right. Widget rotation is counter-clockwise, hence the
    // minus sign.
    return face.AddLabel(std::move(name), std::move(text), Kit::Outlined(46))
        .At(kLabelRadius * std::sin(radians), kLabelRadius * std::cos(radians))
        .Sized(80, 60)
        .Rotated(-bearing);
}

void AddHub(Widget& parent, float size) {
    Kit::AddIcon(Kit::AddIcon(parent, "hub", SpriteOf(Plate::RoundButton, Tone::White), size), "icon", Icon::Cash,
                 size * 0.66f)
        .At(0, 3);
}

void AddSectors(Picture& face, WheelFortuneScript& wheel) {
    const Sprite slice = BestSlice();
    // Both loops run through the sectors in the same order, so a slice and a text with the same
    // index belong to the same sector. Keep them in step.
    for (int sector = 0; sector < WheelFortuneScript::kSectorCount; ++sector) {
        face.AddPicture("coloredSlices", slice)
            .Rotated(-WheelFortuneScript::SectorBearing(sector))
            .Into(wheel.coloredSlices);
    }
    for (int sector = 0; sector < WheelFortuneScript::kSectorCount; ++sector) {
        AddMultiplierLabel(face, "multiplicationTexts", "", WheelFortuneScript::SectorBearing(sector))
            .Into(wheel.multiplicationTexts);
    }
}

/// Flames that lick out from behind the wheel.
Widget& AddBlaze(Widget& parent) {
    Widget& blaze = parent.AddWidget("wheelParticle");
    Kit::AddRays(blaze, "rays", 760, Palette::Of(Tone::Orange).base);
    for (const float bearing : {-105.0f, -70.0f, -35.0f, 35.0f, 70.0f, 105.0f}) {
        // The flame is placed straight up on an arm and the arm is turned, which spares working
        // out its position. At 228 with a size of 96 the flame starts 180 from the axle, inside
        // the rim's outer edge at 186 + 28 = 214, so its foot is tucked behind the wheel.
        Widget& arm = blaze.AddWidget("arm").Rotated(-bearing);
        Kit::Animate(Kit::AddIcon(arm, "flame", Icon::Flame, 96).At(0, 228), Kit::Motion::Pulse);
    }
    return blaze;
}

WheelFortuneScript& AddWheel(Widget& page, const DataNode& tuning) {
    Widget& stand = Kit::Animate(page.AddWidget("stand").At(0, -10).Sized(kFaceSize), Kit::Motion::PopIn);
    Kit::AddRays(stand, "rays", 700, kWhite.WithAlpha(0.35f));
    Widget& blaze = AddBlaze(stand);
    Picture& face = stand.AddPicture("wheelImage", WheelFace(Tone::Purple, Tone::Blue, Tone::Orange));
    AddHub(stand, 104);
    Picture& pointer =
        stand.AddPicture("pointer", SpriteOf(Decor::Pointer)).Sized(58).Tinted(Palette::Of(Tone::Red).base).At(0, 204);

    // The script sits on the face. Slices and labels are children of the face and turn with it,
    // while the hub, pointer and blaze belong to the stand and stay still.
    auto& wheel = face.Object().Add<WheelFortuneScript>();
    wheel.TurningSpeed = tuning.Get<float>("degreesPerSecond");
    wheel.defaultAmounts = tuning["multipliers"].AsList<int>();
    wheel.wheelImage = face;
    wheel.defaultWheelSprite = face.GetSprite();
    wheel.hotWheelSprite = WheelFace(Tone::Red, Tone::Pink, Tone::Orange);
    wheel.defaultTextColor = kWhite;
    wheel.bestTextColor = Palette::Of(Tone::Green).light;
    blaze.Into(wheel.wheelParticle);
    AddSectors(face, wheel);
    // The handler holds the pointer by reference, so the pointer has to live as long as the
    // connection. The kick makes it look struck as another multiplier comes under it.
    wheel.pointedAt.Connect(pointer, [&pointer](int) { Tweens::PunchRotation(pointer.Object(), {0, 0, 22}, 0.2f, 8); });
    return wheel;
}

Label& AddWorthSign(Widget& page, std::string textName, float y) {
    const auto sign = Kit::AddBadge(page, "worth", "", {.icon = Icon::Car, .height = 56});
    sign->At(0, y);
    // The name goes to the label inside the badge, as that is what the callers store; the badge
    // itself is just \"worth\" on both screens.
    return sign.text->Named(std::move(textName));
}

/// The needle swings from left to right and back at an even pace, so each part has it for as long as any other.
AnimationClip NeedleSwing(SceneObject& needle, EOLWheelAlternative& dial, const std::vector<int>& multipliers,
                          float swing) {
    AnimationClip clip = AnimationClip::Looping(2 * swing);
    clip.Rotation(needle, {{0, {0, 0, 90}}, {swing, {0, 0, -90}, Ease::Linear}, {2 * swing, {0, 0, 90}, Ease::Linear}});
    // Equal time for each part holds only while the needle moves linearly and the parts are
    // equally wide.
    const float dwell = swing / static_cast<float>(multipliers.size());
    float reached = 0;
    for (const int multiplier : multipliers) {
        const auto set = [&dial, multiplier] { dial.SetMultiplier(multiplier); };
        // Each part is entered twice in a loop, once each way. With four parts and a swing of 2
        // seconds, a part lasts 0.5: the first is set at 0 and at 4 - 0 - 0.5 = 3.5, the second at
        // 0.5 and 3, the last at 1.5 and 2. The last event of the outward trip is thus followed by
        // the same multiplier, as the needle turns round within that part.
        clip.Event(reached, dial, set).Event(2 * swing - reached - dwell, dial, set);
        reached += dwell;
    }
    return clip;
}

void AddDial(Widget& page, EOLWheelAlternative& dial, const DataNode& tuning) {
    const auto multipliers = tuning["multipliers"].AsList<int>();
    // `minmax` needs at least one element, so the list in the tuning data must not be empty.
    const auto [worst, best] = std::ranges::minmax(multipliers);
    std::vector<Tone> tones;
    for (const int multiplier : multipliers)
        tones.push_back(multiplier == best ? Tone::Yellow : multiplier == worst ? Tone::Blue : Tone::Purple);

    Widget& stand = Kit::Animate(page.AddWidget("stand").At(0, -70).Sized(kFaceSize), Kit::Motion::PopIn);
    Kit::AddRays(stand, "rays", 700, kWhite.WithAlpha(0.35f)).At(0, 80);
    Picture& face = stand.AddPicture("face", DialFace(tones)).Scaled(1.12f);
    const float width = 180.0f / static_cast<float>(multipliers.size());
    // Labels go in the middle of the parts. With five parts of 36 degrees the bearings are -72,
    // -36, 0, 36 and 72. The width must be worked out as in `DialFace`, or the labels drift off
    // their parts.
    float bearing = width / 2 - 90;
    for (const int multiplier : multipliers) {
        AddMultiplierLabel(face, "multiplier", fmt::format("X{}", multiplier), bearing).FontSized(40);
        bearing += width;
    }
    Picture& needle = face.AddPicture("needle", DialNeedle());
    AddHub(face, 76);
    // The animator is on the dial's own object, so the clip's events, which refer to the dial,
    // don't outlast it.
    dial.animator = dial.Object().Add<Animator>().AddState(
        "Swing", NeedleSwing(needle.Object(), dial, multipliers, tuning.Get<float>("secondsPerSwing")));
}

}  // namespace

void BuildWheel(SceneObject& root, UIManager& ui, const DataNode& tuning) {
    const auto screen = AddMultiplierScreen(root, "spinWheelUI");
    screen->Into(ui.spinWheelUI);
    Widget& page = *screen.page;
    WheelFortuneScript& wheel = AddWheel(page, tuning);
    ui.wheelOfFortuneScript = wheel;
    AddWorthSign(page, "currentCarValueText", 272).Into(ui.currentCarValueText);

    const auto offer = Kit::AddOfferButton(page, "spinRewardButton", {.size = kOfferSize});
    Localize(*offer.caption, "GET");
    // The same widget is stored twice: as the button for the interface, and as the picture whose
    // look the wheel's script can change.
    offer->At(0, kOfferY).Into(ui.spinRewardButton).Into(wheel.buttonImage);
    offer.videoIcon->Named("spinRewardVideoIcon").Into(ui.spinRewardVideoIcon);
    offer.ticketIcon->Named("spinRewardTicketIcon").Into(ui.spinRewardTicketIcon);
    Label& pointedText = offer.row->AddLabel("pointedText", "", Kit::Coloured(48, Tone::Yellow)).Sized(72, 60);
    // A second listener beside the pointer's kick: it keeps the multiplier on the offer button
    // equal to the one pointed at.
    wheel.pointedAt.Connect(pointedText,
                            [&pointedText](int multiplier) { pointedText.SetText(fmt::format("X{}", multiplier)); });
    // Taken from the finished button, so the script's normal look is the one the button was built
    // with.
    wheel.defaultButtonSprite = offer->GetSprite();
    wheel.hotButtonSprite = SpriteOf(Plate::Button, Tone::Red);
    const auto seal = Kit::AddSeal(*offer, "buttonParticle", "", Tone::Orange, 84);
    Kit::Animate(seal->At(Anchor::TopRight, -2, -4).Into(wheel.buttonParticle), Kit::Motion::Wiggle);
    Localize(*seal.text, "HOT");

    AddDecline(page, "spinNoThanksButton").At(0, kDeclineY).Into(ui.spinNoThanksButton);
}

void BuildDial(SceneObject& root, UIManager& ui, const DataNode& tuning) {
    const auto screen = AddMultiplierScreen(root, "EOLWheelUI");
    Widget& page = *screen.page;
    // The script goes on the screen's root widget and must exist before `AddDial`, which binds the
    // needle's events and the animator to it.
    auto& dial = screen->Into(ui.EOLWheelUI).Object().Add<EOLWheelAlternative>();
    ui.EOLWheelScript = dial;
    AddDial(page, dial, tuning);

    const auto offer = AddOffer(page, "EOLWheelRewardButton",
                                {.caption = "GET", .size = {330, 120}, .detail = "", .detailIcon = Icon::Cash});
    offer->At(0, -210).Into(ui.EOLWheelRewardButton);
    // The price labels go to the dial's script, not to `UIManager`, unlike the worth sign of the
    // wheel.
    offer.detail->Named("RewardButtonText").Into(dial.RewardButtonText);
    AddWorthSign(page, "BasePriceButtonText", 230).Into(dial.BasePriceButtonText);
    AddDecline(page, "EOLWheelnNoThanksButton").At(0, -315).Into(ui.EOLWheelnNoThanksButton);
}

}  // namespace Scenes::LevelEnd
