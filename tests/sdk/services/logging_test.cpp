/*
 * Logs through a StreamLoggerFactory built from a JSON config and compares the lines that reach
 * the engine's log with the expected ones. A test installs the factory, creates loggers through
 * LoggerFactory, and moves the factory through Initialize and Shutdown. Outputs receive batches
 * while the test body runs on, so Shutdown comes before the final look at the captured lines.
 */
#include <thread>

#include "sdk/services/fake_patch_source.hpp"
#include "sdk/services/foundation_fixture.hpp"
#include "sdk/services/logging/engine_log_output.hpp"
#include "sdk/services/logging/logger_config.hpp"
#include "sdk/services/logging/stream_logger_factory.hpp"

namespace Testing::Outputs {

using namespace Tavrin;
using namespace Tavrin::Sdk::Logging;
using Sdk::Configuration::Config;

/// Throws from `Initialize` or from every `Push`, which it counts.
template <class Error, bool kAtStart>
struct Failing : ILogOutput {
    explicit Failing(std::atomic<int>& pushes) : pushes(pushes) {}

    void Initialize() override {
        // With `kAtStart` the output fails before it gets a batch, so its counter stays at 0;
        // otherwise start-up succeeds and the failure waits for `Push`.
        if (kAtStart) throw Error("broken");
    }
    void Push(std::span<const LogMessage>) override {
        ++pushes;
        throw Error("broken");
    }

    // Refers to a variable of the test, so the count outlives the output; atomic because the test
    // polls it while pushes arrive.
    std::atomic<int>& pushes;
};

class LoggingTest : public FoundationTest {
protected:
    // `loggerConfig` must be a whole JSON object, as it is pasted in as the value of "sdk-logger".
    // The factory is left uninitialized, so a test can log before the start.
    void Install(const std::string& loggerConfig) {
        StartConfig(R"({"sdk-logger": )" + loggerConfig + "}");
        ReflectionUtility::Register<EngineLogOutput, ILogOutput>(
            [] { return std::make_shared<EngineLogOutput>(Config::GetHandle<LoggerConfig>()); });
        factory = std::make_shared<StreamLoggerFactory>(Config::Service());
        LoggerFactory::SetInstance(factory);
        TakeInfos();
    }

    std::shared_ptr<StreamLoggerFactory> factory;
};

TEST_F(LoggingTest, TheMostSpecificCategoryDecidesAndAPatchTakesEffectAtOnce) {
    const auto source = FakePatchSource<0>::Register();
    // The numbers work as a mask, not a threshold: 2 passes info alone, 1 trace alone, 0 neither.
    // A.B.C takes 2 from A.B, the longer match; A.BC is not below A.B and takes 0 from A; Z takes
    // the default 1. The first round thus gives "info A.B.C" and "trace Z".
    Install(R"({"LogFilter": {"DefaultAllowedLogLevels": 1, "CategorySpecificFilters": {"A": 0, "A.B": 2}}})");
    factory->Initialize();
    const auto logAll = [] {
        for (const std::string category : {"A.B.C", "A.BC", "Z"}) {
            LoggerFactory::Create(category)->LogTrace("trace " + category);
            LoggerFactory::Create(category)->LogInfo("info " + category);
        }
    };

    logAll();
    // A.B.C now has 1 and passes its trace, while Z drops to 0 and falls silent.
    source->Set("sdk-logger", "LogFilter", R"({"DefaultAllowedLogLevels": 0, "CategorySpecificFilters": {"A.B": 1}})");
    Config::RequestCatalogUpdate();
    logAll();
    factory->Shutdown();
    EXPECT_THAT(TakeInfos(), ElementsAre("info A.B.C", "trace Z", "trace A.B.C"));
}

TEST_F(LoggingTest, EarlyMessagesKeepTheirOrderAndWarningsCarryATrace) {
    Install(R"({"PrefixLogMessageWithItsCategory": true})");
    const auto logger = LoggerFactory::Create("Tavrin.Sdk.Test");
    logger->LogInfo("one");
    logger->LogTrace("discarded by default");
    logger->LogWarning("careful");
    logger->LogInfo("two");
    // The infos logged so far are held until `Initialize`; just the notice about them is out.
    EXPECT_THAT(TakeInfos(), ElementsAre(StartsWith("Logging before initialization")));

    factory->Initialize();
    logger->LogInfo("three");
    factory->Shutdown();
    logger->LogInfo("late");
    EXPECT_THAT(TakeInfos(), ElementsAre("[Tavrin.Sdk.Test] one", "[Tavrin.Sdk.Test] two", "[Tavrin.Sdk.Test] three",
                                         "[Tavrin.Sdk.Test] late"));
    EXPECT_THAT(TakeWarnings(), ElementsAre(AllOf(StartsWith("[Tavrin.Sdk.Test] careful\n"), HasSubstr("(at "))));

    // With no factory set, `Create` still gives a working logger: no category prefix, and the
    // exception's type and text on a second line.
    LoggerFactory::SetInstance(nullptr);
    LoggerFactory::Create("Tavrin.Sdk.Test")->LogError("failed", std::make_exception_ptr(std::runtime_error("why")));
    EXPECT_THAT(TakeErrors(), ElementsAre("failed\nruntime_error: why"));
}

TEST_F(LoggingTest, DiscardedMessagesGoToTheOutputsListedForThem) {
    Install(R"({"OutputsForDiscardedLogs": ["Tavrin.Sdk.Logging.EngineLogOutput"]})");
    factory->Initialize();
    LoggerFactory::Create("Tavrin.Sdk")->LogTrace("discarded");
    factory->Shutdown();
    EXPECT_THAT(TakeInfos(), ElementsAre("discarded"));
}

TEST_F(LoggingTest, AnUnusableOutputIsDroppedAndTheOthersCarryOn) {
    using DeadAtStart = Failing<LogOutputUnusableException, true>;
    using DiesLater = Failing<LogOutputUnusableException, false>;
    using Flaky = Failing<LogMessageProcessingException, false>;
    std::atomic<int> deadAtStart = 0, diesLater = 0, flaky = 0;
    ReflectionUtility::Register<DeadAtStart, ILogOutput>([&] { return std::make_shared<DeadAtStart>(deadAtStart); });
    ReflectionUtility::Register<DiesLater, ILogOutput>([&] { return std::make_shared<DiesLater>(diesLater); });
    ReflectionUtility::Register<Flaky, ILogOutput>([&] { return std::make_shared<Flaky>(flaky); });
    Install("{}");
    factory->Initialize();

    // The first batch is the report of the dead output; the second, that of the one that died of the first.
    while (flaky < 2) std::this_thread::yield();
    LoggerFactory::Create("A")->LogInfo("still here");
    factory->Shutdown();

    EXPECT_EQ(deadAtStart, 0);
    // An unusable output is removed after one failed push, whereas a LogMessageProcessingException
    // leaves its output in place, which is how `flaky` gets to 2.
    EXPECT_EQ(diesLater, 1);
    EXPECT_THAT(TakeInfos(), Contains("still here"));
    EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("Cannot initialize log output of type Testing.Outputs.Failing"),
                                          HasSubstr("threw a LogOutputUnusableException, removing it")));
}

TEST_F(LoggingTest, NoMessageOfAnyThreadIsLostAcrossStartPatchAndShutdown) {
    constexpr int kThreads = 3;
    constexpr int kMessages = 1000;
    const auto source = FakePatchSource<0>::Register();
    Install("{}");
    {
        std::vector<std::jthread> threads;
        for (int i = 0; i < kThreads; ++i) {
            threads.emplace_back([] {
                for (int n = 0; n < kMessages; ++n) LoggerFactory::Create("A")->LogInfo("tick");
            });
        }
        // These three steps race with the logging threads, so a message may fall before, between
        // or after them. The jthreads join at the end of the block, which makes the count of 3 *
        // 1000 final.
        factory->Initialize();
        source->Set("sdk-logger", "StackTraceOptions.EnableFileInfo", "false");
        Config::RequestCatalogUpdate();
        factory->Shutdown();
    }
    EXPECT_EQ(std::ranges::count(TakeInfos(), "tick"), kThreads * kMessages);
}

}  // namespace Testing::Outputs
