// The runner, its avatar and the reveal, on small roads.

#include <set>

#include "art/cars/car_catalog.hpp"
#include "art/cars/part_catalog.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/detail_distance.hpp"
#include "engine/render/mesh_view.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/label.hpp"
#include "game/core/ads/ad_manager.hpp"
#include "game/core/avatar/avatar_controller.hpp"
#include "game/core/avatar/value_bands.hpp"
#include "game/core/gates/obstacles.hpp"
#include "game/core/reveal/car.hpp"
#include "game/core/reveal/level_end_controller.hpp"
#include "game/core/runner/player_movement.hpp"
#include "game/ui/chest_room/rotate_key.hpp"
#include "game/ui/ui_manager.hpp"
#include "playtest/bots/drive_bot.hpp"
#include "run_fixture.hpp"
#include "support/matchers.hpp"
#include "support/triangles.hpp"
#include "support/vector_matchers.hpp"

namespace {

using namespace Scenes;
using namespace Testing::Matchers;
using Testing::IsNear;
using Testing::Meet;

// A place in fractions of the window, halfway across, so that a drag has room on both sides.
const Vec2 kOnTheRoad{0.5f, 0.55f};

class Runner : public Testing::RunTest {
protected:
    static AvatarController& Avatar() { return *Player().avatarReference; }
    static Car& Prize() { return *Player().levelEndController->enabledCar; }

    /// Starts down the middle of a road that has those rows, and no gate in the way, with that worth.
    void RunInto(const std::string& rows, float worth) {
        // The gates are appended after a comma, so `rows` needs at least one entry and no comma at
        // its end. They stand at 3 and -3, which leaves the middle open.
        LoadRoad(rows + R"(, "30: gate@3 gate@-3")");
        // GatePassed takes a change, not a total, so the difference brings the worth to exactly
        // `worth` whatever the level began with.
        Player().GatePassed(worth - Player().totalWorth);
        driver->Tap(kOnTheRoad);
    }

    // The cone in the default rows stands off to the side, so a run down the middle arrives with
    // its worth untouched and the prize can be chosen by `worth` alone.
    void RunToTheFinish(float worth, const std::string& rows = R"("1: cone@3")") {
        RunInto(rows, worth);
        ASSERT_TRUE(driver->RunUntil([] { return Player().gameEnded; }, 30));
    }

    static std::vector<int> WheelsShown() {
        std::vector<int> shown;
        for (int i = 0; i < std::ssize(Avatar().wheelModels); ++i) {
            const SceneObject& wheel = *Avatar().wheelModels[i];
            // A wheel that has shrunk to nothing does not count as shown, even while its object is
            // still active.
            if (wheel.IsActive() && wheel.LocalScale().x > 0) shown.push_back(i);
        }
        return shown;
    }

    /// Then goes back to a start line.
    void ExpectTheLevelEnd() {
        EXPECT_TRUE(driver->RunUntil([this] { return driver->Find("sellButton").has_value(); }, 5));
        driver->Wait(1);
        Hub().LoadNextLevel(true);
        driver->Wait(1);
    }

    /// The names of the level's drawn meshes, other than the prize's own, that come between the camera and the prize's
    /// middle or the points of its body halfway out to its corners. What lies nearer than the near plane is not drawn.
    static std::set<std::string> WhatHidesThePrize(const Camera& camera) {
        const SceneObject& prize = Prize().Object();
        Bounds body;
        for (const MeshView* view : prize.GetAllInTree<MeshView>()) {
            // Parts that are switched off would stretch the box and move the points away from what
            // is really seen.
            if (view->IsRunning()) body.Include(view->WorldBounds());
        }
        std::vector<Vec3> points{body.Centre()};
        for (int corner = 0; corner < 8; ++corner) {
            // Each bit of `corner` picks the far or near side on one axis: corner 5 is binary 101
            // and gives the largest x, the smallest y and the largest z.
            const Vec3 far{corner & 1 ? body.max.x : body.min.x, corner & 2 ? body.max.y : body.min.y,
                           corner & 4 ? body.max.z : body.min.z};
            points.push_back(glm::mix(body.Centre(), far, 0.5f));
        }
        const Vec3 eye = camera.Object().Position();
        std::set<std::string> names;
        for (const MeshView* view : LiveLevel().Object().GetAllInTree<MeshView>()) {
            // The mesh for the current distance is tested, as a more detailed one could have
            // triangles that the camera does not draw.
            const MeshPtr& mesh = view->MeshAt(DetailDistance(camera, view->Object()));
            if (!view->IsRunning() || !mesh || view->Object().IsWithin(prize)) continue;
            const Mat4 toWorld = view->Object().WorldMatrix();
            std::vector<Vec3> corners;
            for (const Vertex& vertex : mesh->Vertices()) corners.push_back(Vec3(toWorld * Vec4(vertex.position, 1)));
            const auto& indices = mesh->Indices();
            for (const Vec3& point : points) {
                const Vec3 sight = point - eye;
                // The near plane's distance is measured straight ahead, so a slanting sight
                // travels further to reach it. At 60 degrees off the axis, a plane at 0.3 is met
                // after 0.3 / 0.5 = 0.6.
                const float nearest = camera.nearPlane / glm::dot(glm::normalize(sight), camera.Object().Forward());
                for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
                    const auto met =
                        Meet(eye, sight, corners[indices[i]], corners[indices[i + 1]], corners[indices[i + 2]]);
                    // `met` is a fraction of the way from the eye to the point, hence the product
                    // with the length to compare it with a distance. Stopping at 0.99 leaves out a
                    // surface that merely touches the point.
                    if (met && *met * glm::length(sight) > nearest && *met < 0.99f) names.insert(view->Object().name);
                }
            }
        }
        return names;
    }

    // Seated means that the camera has arrived at the driver's eye and that the door is shut
    // again, in line with the car.
    static void ExpectSeated() {
        EXPECT_THAT(Avatar().cameraTransform->Position(), IsNear(Prize().driverEye->Position(), 0.01f));
        EXPECT_THAT(Prize().driverDoor->Forward(), IsNear(Prize().Object().Forward(), 0.01f));
    }
};

TEST_F(Runner, OnlyAFreeTouchStartsTheRun) {
    Start(R"({"RUNNER_IDLE_IS_TIMER": 20})");
    Hub().interIsInProgress = true;
    driver->Tap(kOnTheRoad);
    Hub().interIsInProgress = false;
    // The ignored touch must leave the idle ad armed; the touch that does start the run switches
    // it off, as checked at the end.
    EXPECT_TRUE(Hub().adManager->idleInterEnabled);
    driver->Wait(0.5);
    EXPECT_FALSE(Player().gameStarted);
    EXPECT_EQ(Player().Object().Position().z, 0);

    driver->Tap(kOnTheRoad);
    driver->Wait(1);
    // The runner set out from z 0, so after one second its z equals its speed in units per second.
    EXPECT_NEAR(Player().Object().Position().z, Tuning().movementSpeed, 0.5);
    EXPECT_FALSE(Hub().adManager->idleInterEnabled);
}

TEST_F(Runner, ATouchOnAButtonStartsNothing) {
    Start();
    Hub().uiManager->EnableUpgradeButtons();
    driver->Tap("settingsButton");
    EXPECT_FALSE(Player().gameStarted);
}

class Steering : public Runner, public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(Steering, TwoThirdsOfTheWindowCrossTheRoad) {
    const auto [width, framesPerSecond] = GetParam();
    Start("{}", {.size = {width, 960}, .framesPerSecond = framesPerSecond});
    driver->Down(kOnTheRoad);
    driver->Move({0.05f, kOnTheRoad.y});
    // Two thirds of the window span the road, so 0.45 to the left is 0.675 of its width. That is
    // more than the half that lies on this side, and the runner stops at the border.
    EXPECT_FLOAT_EQ(Player().Object().Position().x, Player().leftBorder);
    driver->Move({0.05f + 2.0f / 3, kOnTheRoad.y});
    const float x = Player().Object().Position().x;
    // The way back is measured from the border, not from where the touch began: the part of the
    // first drag that went past the border must be forgotten, or the runner would stop short here.
    EXPECT_NEAR(x, Player().rightBorder, 0.1);

    driver->Wait(2);
    EXPECT_EQ(Player().Object().Position().x, x) << "A finger held still must not drift";
    // The lean taken on while steering has to settle upright again. AngleBetween is used because a
    // slight lean the other way may read as nearly 360.
    EXPECT_NEAR(AngleBetween(Player().rotatingObject->LocalEuler().z, 0), 0, 1);
}

INSTANTIATE_TEST_SUITE_P(WidthAndRate, Steering,
                         ::testing::Values(std::pair(540, 60), std::pair(1700, 60), std::pair(432, 10)));

TEST_F(Runner, EachObstacleTakesFivePercentOnceAndWhatStandsIsKnockedAway) {
    Start();
    // Four obstacles share a row with the key, so their hits come together and each must still
    // count once.
    RunInto(R"("5: cone@C", "9: barrier@C", "9: bump@C", "9: spikes@C", "9: spinner@C", "9: key@C")", 100'000);
    const SceneObject& cone = LiveLevel().Object().GetInTree<RoadObstacle>()->Object();
    driver->Wait(0.8);
    EXPECT_GT(cone.Position().y, 1);
    EXPECT_GT(cone.Position().z, Player().Object().Position().z);
    driver->Wait(5);
    // Each loss is taken from what is left: 0.95 to the fifth power leaves about 77,378, where
    // five losses of the starting worth would leave 75,000. The key costs nothing.
    EXPECT_NEAR(Player().totalWorth, 100'000 * std::pow(0.95, 5), 1);
    EXPECT_EQ(Store().GetInt("ChestKeyCount"), 1);
}

TEST_F(Runner, ASpinnerAndTheChestKeyTurnADegreeAFrameAtAnyRate) {
    App::Options options;
    options.framesPerSecond = 20;
    Start("{}", options);
    LoadRoad(R"("20: spinner@-2 key@2", "30: gate@3 gate@-3")");
    const SceneObject& spinner = *LiveLevel().Object().GetInTree<MoveObstacles>()->movingPart;
    const SceneObject& key = LiveLevel().Object().GetInTree<RotateKey>()->Object();
    const float spinnerFrom = spinner.LocalEuler().y, keyFrom = key.LocalEuler().y;
    // Thirty frames at 20 a second last 1.5 seconds. A turn tied to time, at a speed that gives a
    // degree a frame at 60 frames a second, would come to 90 degrees instead of 30.
    for (int frame = 0; frame < 30; ++frame) driver->RunFrame();
    // Adding 360 before the remainder copes with a turn past the full circle: from 350 to 20 gives
    // 20 - 350 + 360 = 30.
    EXPECT_NEAR(std::fmod(spinner.LocalEuler().y - spinnerFrom + 360, 360), 30, 0.1);
    EXPECT_NEAR(std::fmod(key.LocalEuler().y - keyFrom + 360, 360), 30, 0.1);
}

TEST_F(Runner, ALossStopsAtZeroButIsShownWhole) {
    Start();
    RunInto(R"("1: cone@3")", 1000);
    Player().GatePassed(-1500);
    EXPECT_EQ(Player().totalWorthText->Text(), "$0");
    // The counter is held at zero, but the flying text shows the whole 1,500 and not just the
    // 1,000 that could be lost.
    EXPECT_EQ(Avatar().flyingText->Text(), "-$1.5K");
}

TEST_F(Runner, TheSlotMachineSetsTheWorthOnlyForAVideo) {
    Start();
    driver->Wait(10);  // For a video to load.
    RunInto(R"("5: slot=14K@C")", 200'000);
    ASSERT_TRUE(driver->RunUntil([this] { return driver->Find("adCloseButton").has_value(); }, 40));
    EXPECT_FALSE(Player().gameEnded);
    driver->Tap("adCloseButton");
    driver->Wait(0.5);
    // The machine replaces the worth: 200,000 becomes 14,000, not 214,000.
    EXPECT_EQ(Player().totalWorth, 14'000);
}

TEST_F(Runner, QuickChangesOfBandLeaveOneWheelInItsCover) {
    Start();
    RunInto(R"("2: wheel=Carbon@C")", 0);
    driver->Wait(0.5);
    for (const float worth : {7'000.0f, 31'000.0f, 7'000.0f, 1'000'000.0f, 65'000.0f}) {
        Player().GatePassed(worth - Player().totalWorth);
        // The waits are short so that a new change arrives while the last one may still be under
        // way, which is how two wheels could end up on show together.
        driver->Wait(worth > 30'000 ? 0.1 : 0.02);
    }
    driver->Wait(1);
    // The last worth, 65,000, decides the wheel. One left over from an earlier band would appear
    // as a second entry.
    EXPECT_THAT(WheelsShown(), ElementsAre(6));
    EXPECT_EQ(Store().GetInt("ModelIndex"), 6);
    for (int i = 0; i < std::ssize(Avatar().coatingModels); ++i) {
        const SceneObject& cover = Avatar().coatingModels[i]->Object();
        EXPECT_EQ(cover.IsActive() && cover.LocalScale().x == 1, i == 1) << i;
    }
    EXPECT_EQ(Avatar().coatingModels[1]->material->texture, Avatar().textureList[2]);
    EXPECT_THAT(Avatar().wheelModels[6]->Forward(), IsNear(Avatar().wheelParent->Forward(), 0.001f));
}

TEST_F(Runner, TheDriveInSeatsThePlayerInEveryCarAndEndsTheLevel) {
    Start("{}", {.framesPerSecond = 20});
    for (const ValueBand& band : ValueBands()) {
        SCOPED_TRACE(CarCatalog()[band.car].name);
        // `band.from` is the lowest worth of the band, so this also checks that a border value
        // belongs to the band that it opens.
        RunToTheFinish(band.from);
        EXPECT_EQ(Prize().carName, CarCatalog()[band.car].name);
        EXPECT_EQ(Store().GetInt(fmt::format("Enabled_{}", band.car)), 1);
        EXPECT_NE(Player().levelEndController->enabledDragCar->carName, Prize().carName);

        const auto doorIsOpen = [] {
            // A cosine below 0.99 means that the door has swung out by more than about 8 degrees.
            return glm::dot(Prize().driverDoor->Forward(), Prize().Object().Forward()) < 0.99f;
        };
        // The opening has to be awaited first: the door is also shut before the scene begins, and
        // the next wait would end at once.
        ASSERT_TRUE(driver->RunUntil(doorIsOpen, 6));
        ASSERT_TRUE(driver->RunUntil([] { return Prize().driverDoor->LocalRotation() == kNoRotation; }, 4));
        ExpectSeated();
        ExpectTheLevelEnd();
    }
}

TEST_F(Runner, ASkipAtAnyMomentEndsInTheSeat) {
    Start();
    // The moments are spread over the reveal so that the skip interrupts different stages of it,
    // and each one must end in the same state.
    for (const double seconds : {0.2, 1.4, 2.5, 4.0, 5.3}) {
        SCOPED_TRACE(seconds);
        RunToTheFinish(50'000);
        driver->Wait(seconds);
        Prize().SkipAnimation();
        driver->Wait(2);
        ExpectSeated();
        ExpectTheLevelEnd();
    }
}

TEST_F(Runner, TheLastPaintGatePaintsThePrize) {
    Start();
    RunToTheFinish(0, R"("5: coating=Tiger@C", "9: paint=Pink@C")");
    EXPECT_EQ(Prize().paintables.front()->material->paint, CarParts().paints[5].color);
    // The later gate wins outright, so the paint has to clear the pattern that the coating set
    // before it.
    EXPECT_FALSE(Prize().paintables.front()->material->pattern);

    RunToTheFinish(0, R"("5: paint=Pink@C", "9: coating=Gold@C")");
    // The other way round, the pink gives way to white, which leaves the pattern's own colours
    // untinted.
    EXPECT_EQ(Prize().paintables.front()->material->paint, kWhite);
    EXPECT_EQ(Prize().paintables.front()->material->pattern, CarParts().coatings[0].texture);
}

TEST_F(Runner, AFingerSwingsTheCameraRoundThePrizeButNeverUnderIt) {
    Start(R"({"CINEMATIC_AUTOSKIP": true})");
    RunToTheFinish(50'000);
    driver->Wait(6);
    const SceneObject& camera = *LiveLevel().sellKeepCameraTransform;
    const float yaw = camera.Euler().y;
    UIManager& ui = *Hub().uiManager;
    ASSERT_EQ(ui.moneyCanvas->alpha, 1);
    driver->Down(kOnTheRoad);
    driver->Move({0.7f, 0.1f});
    driver->Up();
    driver->Wait(2);
    EXPECT_GT(AngleBetween(yaw, camera.Euler().y), 10);
    // The drag goes up by 0.45 of the window, enough to bring the camera down to its lowest pitch,
    // where it is held at 10 degrees.
    EXPECT_NEAR(camera.Euler().x, 10, 0.01);
    EXPECT_NEAR(glm::distance(camera.Position(), Prize().Object().Position()), 40, 0.01);
    EXPECT_EQ(ui.moneyCanvas->alpha, 1) << "The counters stay while the prize is looked at";
    EXPECT_EQ(ui.networthCanvas->alpha, 1);
}

TEST_F(Runner, NothingOfTheFinishHidesThePrizeFromTheSwungCamera) {
    Start(R"({"CINEMATIC_AUTOSKIP": true})");
    RunToTheFinish(50'000);
    driver->Wait(6);
    const Camera& camera = *LiveLevel().sellKeepCameraTransform->Get<Camera>();
    const auto drawn = [] {
        std::vector<const MeshView*> views;
        for (const MeshView* view : LiveLevel().Object().GetAllInTree<MeshView>()) {
            if (view->IsRunning() && view->material->blend == Blend::Opaque) views.push_back(view);
        }
        return views;
    };
    // Recorded before the first swing, for the comparison at the end: what is hidden to clear the
    // camera's view must come back.
    const std::vector<const MeshView*> asBuilt = drawn();
    ASSERT_TRUE(WhatHidesThePrize(camera).empty());

    // A whole turn in sixteenths, and another with the camera as low as it goes.
    for (const bool low : {false, true}) {
        float turned = 0;
        for (int step = 0; step < 16; ++step) {
            const float yaw = camera.Object().Euler().y;
            // One upward drag at the start of the second turn is enough, because the pitch stays
            // where it was put while the later steps move sideways.
            const bool lowering = low && step == 0;
            driver->Down({0.2f, 0.6f});
            driver->Move({0.34f, lowering ? 0.15f : 0.6f});
            driver->Up();
            driver->Wait(2);
            turned += AngleBetween(yaw, camera.Object().Euler().y);
            EXPECT_THAT(WhatHidesThePrize(camera), ::testing::IsEmpty())
                << "pitch " << camera.Object().Euler().x << ", yaw " << camera.Object().Euler().y;
        }
        // Adding up the steps shows that the camera really went round. If it had stuck, the checks
        // above would have looked at one view sixteen times.
        EXPECT_GT(turned, 300);
    }
    EXPECT_NEAR(camera.Object().Euler().x, 10, 0.01);

    LiveLevel().DisableSellAndKeepCamera();
    EXPECT_EQ(drawn(), asBuilt) << "the finish is whole again once the camera is off";
}

TEST_F(Runner, EveryLineOfTheBotGoesRoundTheSlotMachine) {
    Start();
    for (const Playtest::Line line : {Playtest::Line::Best, Playtest::Line::Worst, Playtest::Line::Straight}) {
        LoadRoad(R"("20: pair", "18: slot=110K@C", "18: slot=110K@L gate@R")");
        // A machine would set the worth to 110,000, so a result below this limit shows that the
        // line touched none of them.
        EXPECT_LT(Playtest::Drive(*driver, line), 14'000);
    }
}

TEST_F(Runner, TheRevealCanBeSetToSkipItself) {
    Start(R"({"CINEMATIC_AUTOSKIP": true})");
    RunToTheFinish(50'000);
    // SkipAnimation is not called here; the remote value alone has to bring the player into the
    // seat within this time.
    driver->Wait(3.4);
    ExpectSeated();
}

TEST_F(Runner, HostileRemoteValuesAreReadAsTheNearestThatCanBeUsed) {
    Start(R"({"CAR_VALUE_MULTIPLIER": 0, "RUNNER_CAMERA_ZOOM": -100})");
    // As close to the wheel as it can come without sitting in it.
    EXPECT_LT(Avatar().cameraTransform->LocalPosition().z, 0);
    EXPECT_GT(Avatar().cameraTransform->LocalPosition().z, -0.2);
    Playtest::Drive(*driver, Playtest::Line::Best);
    EXPECT_EQ(Player().levelEndController->carIndexInList, 1);
    // The errors logged so far are accepted, and the fixture compares the count again after
    // shutdown, so a further one would still fail the test.
    expectedErrors = loggedErrors.Count();
    EXPECT_GE(expectedErrors, 2);
}

TEST_F(Runner, APlainRiderRidesFromItsTouchUntilItIsStopped) {
    Start();
    SceneObject& object = AddObject("Rider");
    PlayerMovement& rider = object.Add<PlayerMovement>();
    rider.follower = object.Add<SplineFollower>();
    rider.follower->spline = Player().follower->spline;
    // The rider gets its touches only through these two connections, made by hand to the same
    // input events that the driver's finger raises.
    InputHandler::OnTouchBegan.Connect(rider, &PlayerMovement::OnTouchBegan);
    InputHandler::OnTouchMoved.Connect(rider, &PlayerMovement::OnTouchMoved);
    driver->Wait(0.5);
    driver->Down(kOnTheRoad);
    driver->Move({1, kOnTheRoad.y});
    driver->Wait(1);
    rider.StopMovement();
    // This wait and the one before the touch must add nothing: the expected z of 11 comes from the
    // single second between the touch and the stop.
    driver->Wait(1);
    EXPECT_THAT(object.Position(), IsNear(Vec3(3, 0, 11), 0.5f));
}

}  // namespace
