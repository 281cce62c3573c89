/*
 * Checks the order and timing of the calls that a component gets over its life, through a Recorder
 * that notes object name and call in a journal. The tests wire up a small scene, run frames and
 * compare what Taken hands over, which is what was noted since it was last asked. They also cover
 * pausing under an overlay, loading in the background, handles to destroyed objects and
 * reparenting.
 */
#include "engine/scene/scene.hpp"
#include "engine/scene/scene_loader.hpp"
#include "support/engine_test.hpp"
#include "support/matchers.hpp"

namespace {

using namespace Engine;
using namespace Testing::Matchers;
using Calls = std::vector<std::string>;

class Recorder : public Component {
public:
    // Record sets this once Add has returned, so no life-cycle call may come from inside Add: Note
    // would follow a null pointer.
    Calls* calls = nullptr;
    std::function<void()> onFrame = [] {};

private:
    void Note(const char* call) { calls->push_back(Object().name + "." + call); }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnFrame() override {
        Note("frame");
        onFrame();
    }
    void OnPause(bool paused) override { Note(paused ? "pause" : "resume"); }
    void OnQuit() override { Note("quit"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};

// A base of its own, listed ahead of EngineTest and so destroyed after it: recorders can still
// note their last calls while the engine is taken down.
struct Journal {
    Calls calls;
};

class LifeCycle : protected Journal, public Testing::EngineTest {
protected:
    Recorder& Record(SceneObject& object) {
        auto& recorder = object.Add<Recorder>();
        recorder.calls = &calls;
        return recorder;
    }
    Calls Taken() { return std::exchange(calls, {}); }
};

TEST_F(LifeCycle, RunsInOrderOnceFieldsAreWired) {
    Spawn([&] {
        Record(AddObject("b"));
        // The lower order goes first, though b was added before.
        Record(AddObject("a")).order = -1;
        EXPECT_THAT(calls, IsEmpty());
    });
    EXPECT_THAT(Taken(), ElementsAre("a.create", "a.enable", "b.create", "b.enable"));
    RunFrames();
    EXPECT_THAT(Taken(), ElementsAre("a.start", "b.start", "a.frame", "b.frame"));
    runtime->Quit();
    EXPECT_THAT(Taken(), ElementsAre("a.quit", "b.quit", "b.disable", "b.destroy", "a.disable", "a.destroy"));
}

TEST_F(LifeCycle, WaitsForTheFirstActivationAndStartsOnce) {
    SceneObject& parent = AddObject("parent");
    parent.SetActive(false);
    Record(parent.AddChild("a"));
    RunFrames();
    EXPECT_THAT(Taken(), IsEmpty());
    for (int round = 0; round < 2; ++round) {
        parent.SetActive(true);
        RunFrames();
        parent.SetActive(false);
    }
    EXPECT_THAT(Taken(), ElementsAre("a.create", "a.enable", "a.start", "a.frame", "a.disable", "a.enable", "a.frame",
                                     "a.disable"));
}

TEST_F(LifeCycle, DestructionWaitsForTheFramesEndAndEmptiesHandles) {
    SceneObject& parent = AddObject("parent");
    const Ref<Recorder> first = Record(parent.AddChild("a"));
    Signal<> signal;
    signal.Connect(*first, [] { FAIL() << "outlived its owner"; });
    first->onFrame = [&] {
        parent.Destroy();
        // Asks for the same child again, after its parent; the check of the errors below shows
        // that this is allowed.
        first->Object().Destroy();
        EXPECT_TRUE(first);
    };
    // Runs after a in the same frame and must still reach it, though it is marked for destruction.
    // A frame later the handle is empty and this logs an error.
    Record(AddObject("b")).onFrame = [&] { first->Object(); };
    RunFrames();
    EXPECT_FALSE(first);
    signal.Emit();
    EXPECT_THAT(TakeErrors(), IsEmpty());
    RunFrames();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("empty reference")));
}

TEST_F(LifeCycle, AnOverlayPausesTheGameUntilItEnds) {
    Record(AddObject("game"));
    RunFrames();
    SceneObject& overlay = AddObject("ad");
    overlay.SetOverlay();
    runtime->Cover(overlay);
    Record(overlay);
    const double pausedAt = Time::Now(TimeBase::Unscaled);
    EXPECT_EQ(Taken().back(), "game.pause");
    RunFrames();
    EXPECT_THAT(Taken(), ElementsAre("ad.create", "ad.enable", "ad.start", "ad.frame"));
    EXPECT_EQ(Time::Now(TimeBase::Unscaled), pausedAt);
    overlay.Destroy();
    // The overlay still gets the frame in which it ends. Its destruction lifts the cover without a
    // call to Uncover, and the game has a frame of its own in the second run.
    RunFrames(2);
    EXPECT_THAT(Taken(), ElementsAre("ad.frame", "ad.disable", "ad.destroy", "game.resume", "game.frame"));
}

TEST_F(LifeCycle, ABackgroundLoadIsHeldAndSparesKeptObjects) {
    auto& loader = Service<SceneLoader>();
    Ref<SceneObject> kept, dropped;
    loader.Register({"loading", [&] {
                         (kept = AddObject("kept"))->KeepAcrossScenes();
                         dropped = AddObject("dropped");
                     }});
    loader.Register({"main", [&] { Record(AddObject("a")); }});
    runtime->Start();
    // Scenes count from 0 in the order of registering, so 1 is main.
    const auto load = loader.LoadInBackground(1);
    // Holds the load once it is ready: ten frames later the old scene's objects are still there.
    load->allowActivation = false;
    RunFrames(10);
    EXPECT_EQ(load->progress, SceneLoad::kReady);
    EXPECT_TRUE(dropped);
    load->allowActivation = true;
    RunFrames();
    EXPECT_EQ(loader.ActiveName(), "main");
    EXPECT_TRUE(kept && !dropped);
    EXPECT_THAT(Taken(), ElementsAre("a.create", "a.enable", "a.start", "a.frame"));
}

TEST_F(LifeCycle, ReparentingKeepsTheWorldPoseAndFollowsTheNewParent) {
    SceneObject& parent = AddObject("parent").SetLocalPosition({1, 2, 3}).SetLocalEuler({0, 90, 0}).SetLocalScale(2);
    SceneObject& child = AddObject("child").SetLocalPosition({5, 2, 3});
    child.SetParent(&parent);
    // The child is 4 along x from its parent. A parent turned by 90 has its forward along world x,
    // and its scale of 2 halves the distance, hence 0, 0, 2. Unturned further down, it puts the
    // child at z = 3 + 2 * 2 = 7.
    EXPECT_LT(glm::distance(child.LocalPosition(), Vec3(0, 0, 2)), 1e-4f);
    EXPECT_NEAR(child.LocalEuler().y, 270, 1e-3f);
    parent.SetLocalEuler({0, 0, 0});
    EXPECT_LT(glm::distance(child.Position(), Vec3(1, 2, 7)), 1e-4f);
    // The parent would become its own descendant.
    EXPECT_THROW(parent.SetParent(&child), std::logic_error);
}

}  // namespace
