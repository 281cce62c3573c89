/*
 * Runs the pools, the string builder, the named data, the singletons and the collection helpers
 * through their public calls, nearly all of it inside a runtime on virtual time. Destroyed objects
 * are followed by a frame before the next check, so that the engine can act on the loss. An error
 * that a test provokes must be taken with `TakeErrors`, since the fixture fails on whatever is
 * left.
 */
#include <climits>
#include <set>

#include "engine/particles/particle_emitter.hpp"
#include "engine/storage/key_value_store.hpp"
#include "sdk/services/utility/collections.hpp"
#include "sdk/services/utility/scriptable_data.hpp"
#include "sdk/services/utility/singleton.hpp"
#include "sdk/services/utility/string_fast.hpp"
#include "sdk/services/utility/tavrin_pool.hpp"
#include "support/engine_test.hpp"
#include "support/matchers.hpp"

namespace Tavrin {

// Stands outside the unnamed namespace, as the singleton test expects an object called
// "Tavrin.Scoreboard".
class Scoreboard : public Singleton<Scoreboard> {};

namespace {

using Engine::SceneObject;
using namespace Testing::Matchers;

class UtilityTest : public Testing::EngineTest {
protected:
    const ObjectTemplatePtr spark = std::make_shared<ObjectTemplate>(ObjectTemplate{.name = "Spark"});
};

TEST_F(UtilityTest, APoolIsMadeOnFirstUseAndReusesWhatIsReleased) {
    SceneObject* first = TavrinPool::Spawn(spark, {1, 2, 3}, Engine::kNoRotation);
    EXPECT_EQ(first->name, "Spark_0");
    EXPECT_EQ(first->Position(), Engine::Vec3(1, 2, 3));
    EXPECT_EQ(Engine::FindInScene<PoolManager>()->Object().name, "Spark Pool");

    SceneObject& stranger = Engine::AddObject("stranger");
    // Releasing the same object twice, or one that didn't come from a pool, must do no harm:
    // neither may log an error, and the stranger stays active.
    for (SceneObject* object : {first, first, &stranger}) TavrinPool::Release(object);
    EXPECT_FALSE(first->IsActive());
    EXPECT_TRUE(stranger.IsActive());

    EXPECT_EQ(TavrinPool::Spawn(spark, stranger), first);
    EXPECT_TRUE(first->IsActive());
    EXPECT_EQ(first->Parent(), &stranger);
    // A new object rather than `first` again, so the double release put it back only once.
    EXPECT_EQ(TavrinPool::Spawn(spark)->name, "Spark_1");
}

TEST_F(UtilityTest, APoolWithACapacityRunsOut) {
    auto& manager = Engine::AddObject("pool").Add<PoolManager>();
    manager.Template = spark;
    // More is asked for than may exist: of the 5 to preload only 2 are made.
    manager.preload = 5;
    manager.capacity = 2;
    RunFrames();
    EXPECT_EQ(manager.Pool().TotalCount(), 2);

    SceneObject* first = TavrinPool::Spawn(spark);
    TavrinPool::Spawn(spark);
    // Both objects are out, so the third spawn answers null and logs; a release then makes room,
    // and the same object comes back.
    EXPECT_EQ(TavrinPool::Spawn(spark, manager.Object()), nullptr);
    EXPECT_THAT(TakeErrors(), ElementsAre("Not enough capacity in pool to instantiate : Spark"));
    TavrinPool::Release(first);
    EXPECT_EQ(TavrinPool::Spawn(spark), first);
}

TEST_F(UtilityTest, APoolSurvivesTheLossOfItsItemsAndItemsTheLossOfTheirPool) {
    SceneObject* doomed = TavrinPool::Spawn(spark);
    TavrinPool::Release(doomed);
    // Destroyed while it waits for reuse, so the next spawn has to pass over it and still answer
    // an object.
    doomed->Destroy();
    RunFrames();
    SceneObject* orphan = TavrinPool::Spawn(spark);
    ASSERT_NE(orphan, nullptr);

    Engine::FindInScene<PoolManager>()->Object().Destroy();
    RunFrames();
    // With its pool gone the object has nowhere to return to: the release leaves it active, and a
    // later spawn doesn't hand it out.
    TavrinPool::Release(orphan);
    EXPECT_TRUE(orphan->IsActive());
    EXPECT_NE(TavrinPool::Spawn(spark), orphan);
}

TEST_F(UtilityTest, APooledEffectReturnsToItsPoolWhenItHasPlayed) {
    const auto build = [](SceneObject& object) {
        object.Add<Engine::ParticleEmitter>();
        object.Add<PoolableParticle>().parentToPool = true;
    };
    const auto puff = std::make_shared<ObjectTemplate>(ObjectTemplate{"Puff", build});
    SceneObject* effect = TavrinPool::Spawn(puff);
    EXPECT_TRUE(effect->Get<Engine::ParticleEmitter>()->IsPlaying());
    ASSERT_TRUE(RunUntil([&] { return !effect->IsActive(); }));
    EXPECT_EQ(effect->Parent()->name, "Puff Pool");
    EXPECT_EQ(TavrinPool::Spawn(puff), effect);
}

TEST(UtilityTextTest, TheBuilderAppendsGrowsAndKeepsItsBuffer) {
    StringFast text(32);
    // INT_MIN is the edge case, as its negation doesn't fit an int. The text has 5 + 1 + 1 + 11 =
    // 18 characters.
    EXPECT_EQ(text.Append(-1205).Append("/").Append(0).Append(INT_MIN).ToString(), "-1205/0-2147483648");
    EXPECT_EQ(text.Capacity(), 32u);
    text.Append(7);
    EXPECT_EQ(text.Capacity(), 64u);
    EXPECT_EQ(text.Clear().ToString(), "");
    EXPECT_EQ(text.Capacity(), 64u);
}

TEST_F(UtilityTest, DataOfOneNameSharesAValueAndAnnouncesOnlyChanges) {
    const IntScriptableData score("Score");
    IntScriptableData apart("Score");
    // Without the name as its key this one keeps a value of its own, so its 9 isn't heard below.
    apart.UseNameAsKey = false;
    std::vector<int> heard;
    IntScriptableData("Score").OnValueChange().Connect(Engine::Forever(), [&](int value) { heard.push_back(value); });

    score.SetValue(0);
    score.Add(5);
    score.Add(0);
    apart.SetValue(9);
    score.Add(INT_MAX);
    // The first 0 counts as a change, adding 0 to 5 doesn't, and 5 + INT_MAX stops at INT_MAX
    // instead of wrapping round.
    EXPECT_THAT(heard, ElementsAre(0, 5, INT_MAX));
}

TEST_F(UtilityTest, LoadingAppliesPreprocessorsOnceAndMirrorsTheValue) {
    struct Doubler : DataPreprocessor<int> {
        int OnValueChange(int value) override { return 2 * value; }
    };
    IntScriptableData points("Points");
    points.Preprocessors = {std::make_shared<Doubler>()};
    points.Initialisation = 3;
    points.Load();
    points.Load();
    // 3 is doubled once to 6; a second load that ran the preprocessor again would give 12.
    EXPECT_EQ(points.Value(), 6);
    EXPECT_EQ(DataProvider<BoxedValue>::TryGetValue(points.Key()), BoxedValue(6));
}

TEST_F(UtilityTest, SavedDataSurvivesARestart) {
    const IntScriptableData score("Score");
    SaveData::RegisterSavedDataBank(score, 100);
    score.Add(1400);
    Restart();
    // The new runtime knows no value until the bank is registered again, which brings back 100 +
    // 1400 rather than the starting 100.
    EXPECT_EQ(score.Value(), 0);
    SaveData::RegisterSavedDataBank(score, 100);
    EXPECT_EQ(score.Value(), 1500);
}

TEST_F(UtilityTest, ASingletonIsFoundEvenWhenHiddenAndMadeWhenMissing) {
    Scoreboard& placed = Engine::AddObject("placed").Add<Scoreboard>();
    placed.SetActive(false);
    EXPECT_EQ(&Scoreboard::Instance(), &placed);
    placed.Object().Destroy();
    RunFrames();
    EXPECT_EQ(Scoreboard::Instance().Object().name, "Tavrin.Scoreboard");
}

TEST_F(UtilityTest, ShuffleReachesEveryOrderAndSearchesReportAMiss) {
    using namespace ArrayExtensionMethods;
    std::set<std::vector<int>> orders;
    // Three items have 6 orders; an even shuffle misses one of them in 100 rounds about once in 14
    // million runs.
    for (int i = 0; i < 100; ++i) {
        std::vector list{1, 2, 3};
        orders.insert(Shuffle(list));
    }
    EXPECT_EQ(orders.size(), 6u);

    std::vector<int> none;
    EXPECT_EQ(IndexOfItem(Shuffle(none), 1), -1);
    EXPECT_EQ(IndexOfItem(std::vector{4, 7, 7}, 7), 1);
    EXPECT_EQ(IndexOfItem(static_cast<const std::vector<int>*>(nullptr), 1), -1);
    EXPECT_THAT(TakeErrors(), ElementsAre("IndexOfItem Caused: source collection is null"));
}

}  // namespace
}  // namespace Tavrin
