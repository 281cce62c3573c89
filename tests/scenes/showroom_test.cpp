/*
 * Plays the showroom in the running game and checks podiums, walker, special car and garage value
 * bar against what is stored and shown. A test calls `Begin` first, since the helpers go through
 * the hub and the store of a started run. Cars then travel from the stored `CarList` strings
 * through `SortShowroomCars` onto podiums, and changes to a placed car are read back from the same
 * strings. `Enter` opens the hall from the menu and walking to "Exit" leaves it, so a second
 * `Enter` needs that walk before it.
 */
#include "engine/navigation/navigation.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/scene.hpp"
#include "engine/storage/stored_arrays.hpp"
#include "game/core/economy/economy_manager.hpp"
#include "game/showroom/cars/showroom_car.hpp"
#include "game/showroom/cars/showroom_car_entity.hpp"
#include "game/showroom/cars/showroom_controller.hpp"
#include "game/showroom/garage_value/garage_value_slider.hpp"
#include "game/showroom/podiums/show_room_item.hpp"
#include "game/showroom/unlock_areas/money.hpp"
#include "game/showroom/unlock_areas/money_unlockable_collider.hpp"
#include "game/showroom/unlock_areas/unlock_car_rv.hpp"
#include "game/showroom/unlock_areas/unlockable_item.hpp"
#include "game/showroom/walker/char_movement.hpp"
#include "game/showroom/walker/showroom_player_collider.hpp"
#include "game/showroom/walker/tags.hpp"
#include "game/ui/ui_manager.hpp"
#include "playtest/bots/walk_bot.hpp"
#include "scenes/run_fixture.hpp"
#include "sdk/services/remote_variables/dvr_collection.hpp"
#include "sdk/services/remote_variables/dynamic_variable.hpp"
#include "support/vector_matchers.hpp"

namespace {

using namespace Game;
using Entries = std::vector<std::string>;
using Playtest::WalkTo;

class ShowroomScene : public Testing::RunTest {
protected:
    void SeedStore() override { Store().SetInt("ShowroomTutorialCompleted", 1); }

    /// `remoteValues` are members of a JSON object, each followed by a comma.
    void Begin(const std::string& remoteValues = "") {
        // The fixed members come last and end without a comma, so the object is valid JSON with or
        // without `remoteValues`.
        Start("{" + remoteValues +
              R"("IS_TIMER_BEFORE_LEVELTEN": 0, "IS_TIMER_LEVELTEN": 0, "IS_META_WALKING_INT": 0})");
        // The first level hides the main menu.
        ReachLevel(1);
    }
    // The index counts from zero and has to be stored before the level is loaded, since the load
    // takes no argument to say which level is wanted.
    void ReachLevel(int index) {
        Store().SetInt("LoopingLevels", index);
        Hub().levelManager->LoadFromStart();
        Hub().uiManager->EnableUpgradeButtons();
        driver->Wait(0.6);
    }
    void Enter() {
        driver->Tap("showroomButton");
        driver->Wait(0.6);
    }
    // An entry reads model;paint;rim;spoiler;window, with -1 for a part that is not fitted. The
    // list is saved before the sort, because the sort fills the podiums from the saved list.
    static void Own(const Entries& cars) {
        StoredArrays::SaveStrings("CarList", cars);
        Controller().SortShowroomCars();
    }
    static Entries SavedCars() { return StoredArrays::LoadStrings("CarList").value(); }
    /// The model on each occupied podium, in the order of the podiums.
    static std::vector<int> PlacedModels() {
        // Empty podiums are skipped, so a position in the result is not necessarily a podium's
        // index.
        std::vector<int> models;
        for (const auto& podium : Controller().showroomItems) {
            if (!podium->IsEmpty()) models.push_back(podium->assignedCar->carModelID);
        }
        return models;
    }
    static ShowroomController& Controller() { return *Hub().showroomController; }
    static CharMovement& Walker() { return *Hub().showroomCharReference; }
    // `at` rejects an index past the last podium, but the podium must also be occupied, because
    // its car is dereferenced.
    static ShowroomCarEntity& CarOn(int podium) { return *Controller().showroomItems.at(podium)->assignedCar; }
};

TEST_F(ShowroomScene, CarsFillTheOpenPodiumsInOrderAndTheRestWaitInTheList) {
    Begin();
    // Six cars for the four podiums open at this level: models 1 to 4 are placed, while 5 and 6
    // stay in the list alone.
    Own({"1;2;-1;-1;-1", "2;0;-1;-1;-1", "3;7;-1;-1;-1", "4;-999;-1;-1;-1", "5;1;-1;-1;-1", "6;1;-1;-1;-1"});
    driver->RunFrame();
    EXPECT_EQ(PlacedModels(), (std::vector{1, 2, 3, 4}));
    EXPECT_EQ(Service<Scene>().Root().GetAllInTree<ShowroomCarEntity>().size(), 5u) << "four and the special car";

    // Deleting leaves a "DELETED" marker instead of closing the gap, so the car on podium 2 still
    // writes to entry 2. The next sort passes over the marker, which moves model 3 to podium 1
    // with its new spoiler and lets model 5 in.
    Controller().DeleteCarByIndex(1);
    CarOn(2).SetSpoiler(3);
    EXPECT_EQ(SavedCars(),
              (Entries{"1;2;-1;-1;-1", "DELETED", "3;7;-1;3;-1", "4;-999;-1;-1;-1", "5;1;-1;-1;-1", "6;1;-1;-1;-1"}));
    Controller().SortShowroomCars();
    EXPECT_EQ(PlacedModels(), (std::vector{1, 3, 4, 5}));
    EXPECT_TRUE(CarOn(1).spoilerList[3]->IsActiveSelf());

    // As "keep anyway" does, with the hall never yet shown.
    UnlockableItem& lock = *Controller().GetNextUnlockablePoduim();
    lock.UnlockObject();
    driver->Wait(0.1);
    lock.UnlockObject();
    // No sort is called by hand here, so model 6 has to reach the fifth podium through the unlock
    // or the entry itself.
    Enter();
    EXPECT_EQ(PlacedModels(), (std::vector{1, 3, 4, 5, 6}));
    driver->Wait(1);
    EXPECT_EQ(lock.unlockedObject->LocalScale(), Vec3(1)) << "a second unlock must not catch it in mid-pop";
}

TEST_F(ShowroomScene, ARevealedCarIsOwnedOnlyInTheSamePaintAndFitsOnlyOnAnOpenPodium) {
    Begin();
    Own({"1;2;-1;-1;-1", "2;0;-1;-1;-1", "3;0;-1;-1;-1"});
    // Model 1 is owned in paint 2, so paint 23 makes it a different car. Three of four podiums are
    // taken, which leaves index 3 as the target.
    Controller().GenerateShowroomCar(1, 23);
    EXPECT_FALSE(Controller().alreadyHaveCar || Controller().showroomFull);
    EXPECT_EQ(Controller().targetShowroomItem, Controller().showroomItems[3]);
    Controller().GenerateShowroomCar(1, 2);
    EXPECT_TRUE(Controller().alreadyHaveCar);
    // The candidate is still the one from the call before: a car that is already owned does not
    // replace it.
    EXPECT_EQ(Controller().newCarCandidate, "1;23;-1;-1;-1");

    Own({"1;2;-1;-1;-1", "2;0;-1;-1;-1", "3;0;-1;-1;-1", "4;0;-1;-1;-1"});
    Controller().GenerateShowroomCar(9, 0);
    EXPECT_TRUE(Controller().showroomFull);
    // With four cars on four podiums there was no room. A higher level and a new podium check make
    // some, and the same request must then clear the flag.
    ReachLevel(5);
    Controller().CheckPodiumStatus();
    Controller().GenerateShowroomCar(9, 0);
    EXPECT_FALSE(Controller().showroomFull);
}

TEST_F(ShowroomScene, ABadEntryCostsOnlyItselfAndUnknownPaintOrPartsShowAsNone) {
    Begin();
    // The second entry has too few fields, the third names model 33 and the fourth has a model
    // that is not a number. Each of them costs one expected error, and the first and last entries
    // are still placed.
    Own({"1;2;-1;-1;-1", "1;2;3", "33;0;-1;-1;-1", "x;0;-1;-1;-1", "2;99;40;-7;9"});
    expectedErrors = 3;
    EXPECT_EQ(PlacedModels(), (std::vector{1, 2}));
    EXPECT_EQ(Store().Get("CarListBackup"), Store().Get("CarList"));
    EXPECT_TRUE(CarOn(1).initialRim->IsActiveSelf());
    EXPECT_FALSE(CarOn(1).isTexturedCar);
    // The rim and paint of this car show as stock, yet its price is 100000 above the bare car's,
    // so stored fields can count without being shown.
    EXPECT_EQ(CarOn(1).GetCustomizedCarPrice(), CarOn(1).carPrice + 2 * 50000);

    CarOn(1).SetRim(0);
    // The rejected entries have left the list, so the car that came from the fifth entry now
    // writes the second. Only its rim field changes; the unknown paint, spoiler and window numbers
    // stay as they were stored.
    EXPECT_EQ(SavedCars(), (Entries{"1;2;-1;-1;-1", "2;99;0;-7;9"}));
}

TEST_F(ShowroomScene, TheWalkerReachesEveryAreaOfTheOpenSectionsAndNoOther) {
    Begin();
    // Each pair holds a level index and the number of podiums that can be reached there. Levels 8
    // and 9 lie on either side of a section's opening, which takes the count from 8 to 16.
    for (const auto& [level, podiumsInReach] : {std::pair{8, 8}, {9, 16}, {19, 24}}) {
        ReachLevel(level);
        Enter();
        const auto reachable = [](const Collider& area) {
            // Height is dropped so that the goal lies on the floor where the walker moves.
            const Vec3 centre = area.WorldVolume().center * Vec3(1, 0, 1);
            // A unit step along x from the walker's start towards the area. For a podium the goal
            // is drawn back by 3.8 against it: with the start at x 0 and the centre at x 10, the
            // goal is at 6.2.
            const Vec3 fromAisle = Normalized({centre.x - Walker().defaultCharPosition.x, 0, 0});
            // A podium is reached at its edge.
            const Vec3 goal = area.Object().tag == ShowroomTags::kPodium ? centre - fromAisle * 3.8f : centre;
            const NavigationPath path = Service<Navigation>().Mesh().FindPath(Walker().defaultCharPosition, goal);
            // The end of the path is compared with the goal, so a path that stops short counts as
            // unreachable.
            return glm::distance(path.corners.back(), goal) < 0.5f;
        };
        const auto& podiums = Controller().showroomItems;
        for (int i = 0; i < std::ssize(podiums); ++i) {
            EXPECT_EQ(reachable(*podiums[i]->Object().Get<Collider>()), i < podiumsInReach) << level << ", " << i;
            // Checks one direction only: a podium out of reach must be disabled, but one within
            // reach may still be locked.
            EXPECT_TRUE(i < podiumsInReach || !podiums[i]->isEnabled) << level << ", " << i;
        }
        // Sections follow each other along z. An area counts as open when it lies before the last
        // open podium's row or less than 8 units beyond it.
        const float lastOpenRow = podiums[podiumsInReach - 1]->Object().Position().z;
        for (const FillArea* area : Service<Scene>().Root().GetAllInTree<FillArea>()) {
            const bool open = area->Object().Position().z < lastOpenRow + 8;
            EXPECT_EQ(reachable(*area->Object().Get<Collider>()), open) << level << ", " << area->Object().name;
        }
        // Leaves the hall so that the next pass can load its level and tap the menu button again.
        WalkTo(*driver, "Exit");
    }
}

TEST_F(ShowroomScene, TheHallExistsOnlyDuringAVisitAndShowsTheModelsRevealedSinceTheLast) {
    Begin();
    const ShowroomCar& display = *FindInScene<ShowroomCar>();
    const Ref<Camera> runCamera = Camera::Main();
    const auto hasMesh = [](const MeshView* view) { return view->mesh != nullptr; };
    // The display object exists before the first visit, but no view beneath it holds a mesh yet.
    EXPECT_FALSE(std::ranges::any_of(display.Object().GetAllInTree<MeshView>(), hasMesh));

    Enter();
    EXPECT_TRUE(display.dustSheet->IsActive());
    WalkTo(*driver, "Exit");
    EXPECT_FALSE(display.IsRunning());
    // Leaving must give the main camera back to the run, not merely stop the hall.
    EXPECT_EQ(Camera::Main(), runCamera);

    // Marks the model as revealed between two visits, so the next entry has to swap the dust sheet
    // for the car.
    Store().SetInt(fmt::format("Enabled_{}", display.secondaryCarIndex), 1);
    Enter();
    EXPECT_TRUE(display.model->IsActive());
}

TEST_F(ShowroomScene, ACoinFliesOnACurveAboutTheOriginAndPaysWhenItLands) {
    Begin();
    Hub().economyManager->SetGlobalMoney(5000);
    Enter();
    Money& coin = *Service<Scene>().Root().GetInTree<ShowroomPlayerCollider>()->pool.front();
    MoneyUnlockableCollider& area = *Service<Scene>().Root().GetInTree<MoneyUnlockableCollider>();
    // The coin is taken directly from the pool, so the test has to switch it on before sending it
    // off.
    coin.Object().SetActive(true);
    const Vec3 from = coin.Object().Position(), to = area.moneyTargetTransform->Position();
    const float paidBefore = area.currentMoney;
    coin.GoToBuildPosition(area);
    // Fifteen frames are half the flight. The expected point turns about the world origin: from
    // (2,0,0) to (0,0,4) the direction is (0.71,0,0.71) and the length 3, which gives
    // (2.12,0,2.12), where a straight line would pass (1,0,2).
    for (int frame = 0; frame < 15; ++frame) driver->RunFrame();
    // Halfway, by time: the direction halfway between the two ends', and the length halfway between theirs.
    const Vec3 halfway = Normalized(Normalized(from) + Normalized(to)) * (glm::length(from) + glm::length(to)) / 2.0f;
    EXPECT_LT(glm::distance(coin.Object().Position(), halfway), 0.05f)
        << ::testing::PrintToString(from) << " to " << ::testing::PrintToString(to);
    driver->Wait(0.3);
    EXPECT_FALSE(coin.Object().IsActive());
    // The payment is compared with the sum read before the flight, so a coin that paid twice would
    // fail as well.
    EXPECT_EQ(area.currentMoney, paidBefore + Money::kValue);
}

TEST_F(ShowroomScene, TheWalkerResumesWhereItStoodAndRidesUntilTheNextEntry) {
    Begin(R"("SEGWAY_RV_ON": false, "SHOWROOM_WALK_SPEED_INCREASE": 50,)");
    Own({"1;2;-1;-1;-1"});
    Enter();
    // The remote raise is a percentage: 50 gives one and a half times the walker's own speed.
    const float walkingSpeed = Walker().charInitialSpeed * 1.5f;
    const Vec3 parked = Walker().Segway->Position();
    EXPECT_FLOAT_EQ(Walker().RunSpeed, walkingSpeed);
    WalkTo(*driver, "Segway");
    driver->Tap("unlockButton");
    WalkTo(*driver, "Podium");
    const Vec3 spot = Walker().Object().Position();

    driver->Tap("viewCarButton");
    driver->Wait(0.6);
    driver->Tap("closeCustomizationButton");
    driver->Wait(0.6);
    // Viewing a car interrupts the visit without ending it, so the exact position, the riding
    // speed and the riding model must all come back.
    EXPECT_EQ(Walker().Object().Position(), spot);
    EXPECT_TRUE(driver->Find("viewCarButton"));
    EXPECT_EQ(Walker().RunSpeed, Walker().ExtraSpeed);
    EXPECT_TRUE(Walker().segwayFemaleModel->IsActive() && !Walker().femaleObject->IsActive());

    WalkTo(*driver, "Exit");
    Enter();
    // A new entry ends the ride: walking speed and model return, the Segway is back where it was
    // parked and can be unlocked again.
    EXPECT_FLOAT_EQ(Walker().RunSpeed, walkingSpeed);
    EXPECT_TRUE(Walker().femaleObject->IsActive() && !Walker().segwayFemaleModel->IsActive());
    EXPECT_LT(glm::distance(Walker().Segway->Position(), parked), 0.01f);
    WalkTo(*driver, "Segway");
    EXPECT_TRUE(driver->Find("unlockButton"));
}

TEST_F(ShowroomScene, GuideArrowsLeadAFirstVisitorToTheFirstCarUntilACarIsViewed) {
    Begin();
    const UIManager& ui = *Hub().uiManager;
    // True only when all three arrows are switched on; a single hidden one makes it false.
    const auto arrowsShown = [&ui] {
        return std::ranges::all_of(
            std::array{ui.tutorialAnimatedArrow1, ui.tutorialAnimatedArrow2, ui.tutorialAnimatedArrow3},
            [](const Ref<SceneObject>& arrow) { return arrow->IsActiveSelf(); });
    };
    Enter();
    EXPECT_FALSE(arrowsShown()) << "with nothing on the first podium";
    WalkTo(*driver, "Exit");

    // The earlier visit found an empty podium and showed no arrows, and it must not use up the
    // guide: the arrows appear once there is a car to lead to.
    Own({"1;0;-1;-1;-1"});
    Enter();
    EXPECT_TRUE(arrowsShown());
    WalkTo(*driver, "Podium");
    driver->Tap("viewCarButton");
    driver->Wait(0.6);
    EXPECT_FALSE(arrowsShown());
    driver->Tap("closeCustomizationButton");
    driver->Wait(0.6);
    WalkTo(*driver, "Exit");
    Enter();
    EXPECT_FALSE(arrowsShown()) << "once a car has been viewed";
}

TEST_F(ShowroomScene, AViewedCarFlashesItsHeadlampsOntoItsPlateOnceASecond) {
    Begin();
    Own({"1;2;-1;-1;-1"});
    Enter();
    WalkTo(*driver, "Podium");
    driver->Tap("viewCarButton");
    ShowroomCarEntity& car = CarOn(0);
    const auto lit = [&car] {
        return std::ranges::all_of(car.blinkerPointLights, [](const auto& light) { return light->IsActive(); });
    };
    // Not simply the opposite of `lit`: with some lamps on and others off, both are false.
    const auto dark = [&car] {
        return std::ranges::none_of(car.blinkerPointLights, [](const auto& light) { return light->IsActive(); });
    };
    // Both predicates hold for an empty list, so without this check a car that has no lamps would
    // pass.
    ASSERT_FALSE(car.blinkerPointLights.empty());
    for (int flash = 0; flash < 2; ++flash) {
        // The limit of 1.1 seconds leaves a small margin over the one-second period, and the
        // second pass shows that the flash repeats.
        ASSERT_TRUE(driver->RunUntil(lit, 1.1));
        ASSERT_TRUE(driver->RunUntil(dark, 0.6));
    }

    driver->Tap("closeCustomizationButton");
    driver->Wait(1.5);
    EXPECT_TRUE(dark());
}

TEST_F(ShowroomScene, AWalkThatResumesKeepsTheSpeedOfItsEntry) {
    Begin(R"("SHOWROOM_WALK_SPEED_INCREASE": 50,)");
    Own({"1;2;-1;-1;-1"});
    Enter();
    const float speed = Walker().RunSpeed;
    // The raise changes in mid-visit. Closing the car view must keep the old speed, and only the
    // next entry takes up the new raise, where 100 percent doubles the walker's own speed.
    Ostrand::DynamicVariable<int>::DvrCollection().AddOrSet("SHOWROOM_WALK_SPEED_INCREASE", 100);
    WalkTo(*driver, "Podium");
    driver->Tap("viewCarButton");
    driver->Wait(0.6);
    driver->Tap("closeCustomizationButton");
    driver->Wait(0.6);
    EXPECT_EQ(Walker().RunSpeed, speed);
    WalkTo(*driver, "Exit");
    Enter();
    EXPECT_FLOAT_EQ(Walker().RunSpeed, Walker().charInitialSpeed * 2);
}

TEST_F(ShowroomScene, TheWalkerTakesAUsableSpeedRaiseOnEachEntryAndNoOther) {
    Begin();
    const float own = Walker().charInitialSpeed;
    // The raise, and the share of the walker's own speed that comes of it.
    for (const auto& [raise, share] :
         {std::pair{50, 1.5f}, {300, 4.f}, {0, 1.f}, {-40, 1.f}, {301, 4.f}, {1 << 30, 4.f}}) {
        Ostrand::DynamicVariable<int>::DvrCollection().AddOrSet("SHOWROOM_WALK_SPEED_INCREASE", raise);
        Enter();
        EXPECT_FLOAT_EQ(Walker().RunSpeed, own * share) << raise;
        WalkTo(*driver, "Exit");
    }
    // Three of the raises are out of range but two errors are expected, so not every correction is
    // reported.
    expectedErrors = 2;
}

TEST_F(ShowroomScene, TheSpecialCarKeepsItsPartsUntilItIsSoldAndThenLosesThemAll) {
    Begin();
    // Stored before the entry, so that the special car is found with both of its two views already
    // watched.
    Store().SetInt("SpecialCar_TotalRewardWatch", 2);
    Enter();
    UnlockCarRV& area = *FindInScene<UnlockCarRV>();
    ShowroomCarEntity& car = *area.carReference;
    const Color stockGlass = car.glasses[0]->material->color;
    car.SetRim(2);
    car.SetSpoiler(1);
    car.SetWindow(3);
    // The special car saves under its own key with model and paint left at -1, and must not create
    // a `CarList`.
    EXPECT_EQ(Store().GetString(car.specialCarID), "-1;-1;2;1;3");
    EXPECT_FALSE(Store().HasKey("CarList"));

    WalkTo(*driver, "specialCarPodium");
    driver->Tap("viewCarButton");
    driver->Wait(0.6);
    driver->Tap("sellShowroomCarButton");
    driver->Wait(3);
    // The sale resets the parts, the view counter and the look together, so the car is a
    // silhouette again and can no longer be viewed.
    EXPECT_EQ(Store().GetString(car.specialCarID), "-1;-1;-1;-1;-1");
    EXPECT_EQ(area.rewardWatchTimeText->Text(), "0/2");
    EXPECT_EQ(car.paintables[0]->material, area.silhouetteMaterial);
    EXPECT_FALSE(driver->Find("viewCarButton"));

    // Two tickets pay for the two views that the counter asks for, one on each walk into the area.
    Hub().economyManager->SetAdTicket(2);
    for (int view = 0; view < 2; ++view) {
        WalkTo(*driver, "SpecialCar");
        driver->Wait(1.5);
    }
    EXPECT_TRUE(driver->Find("viewCarButton"));
    // Earning the car again must give the bare one, with nothing left of the parts fitted before
    // the sale.
    EXPECT_TRUE(car.initialRim->IsActive() && !car.rimList[2]->IsActive() && !car.spoilerList[1]->IsActive());
    EXPECT_EQ(car.glasses[0]->material->color, stockGlass);
    EXPECT_EQ(car.GetCustomizedCarPrice(), car.carPrice);
}

TEST_F(ShowroomScene, TheGarageValueBarCountsUpPointsIntoItsBandAndGoes) {
    Begin();
    GarageValueSlider& bar = *Hub().garageValueSlider;
    // Band i covers 100000 of worth and 80 units of the bar, starting at i * 100. So 150000 is
    // halfway through band 1 and lands at 100 + 40 = 140, 200000 opens band 2 at 200, and 9e9 is
    // held at the last band's end, 480.
    for (int i = 0; i < 5; ++i) bar.valueIntervalList[i] = {i * 1e5f, (i + 1) * 1e5f, i * 100.f, i * 100.f + 80};
    for (const auto& [worth, x] : {std::pair{150e3f, 140.f}, {200e3f, 200.f}, {9e9f, 480.f}}) {
        Hub().economyManager->SetNetWorth(worth);
        bar.SetActive(true);
        // The argument is the worth just gained: the count starts at worth - 50000 and climbs to
        // the full worth.
        bar.InitSlider(50e3f);
        EXPECT_EQ(bar.garageValueText->Text(), MoneyFormatter::Format(worth - 50e3f));
        EXPECT_EQ(bar.arrow->AnchoredPosition().x, 0);
        driver->Wait(2.9);
        EXPECT_EQ(driver->Find("garageValueText").value().text, MoneyFormatter::Format(worth));
        EXPECT_FLOAT_EQ(bar.arrow->AnchoredPosition().x, x);
        // The bar is complete after 2.9 seconds and gone by 3.1, which is why each pass switches
        // it on again.
        driver->Wait(0.2);
        EXPECT_FALSE(driver->Find("garageValueText"));
    }
}

}  // namespace
