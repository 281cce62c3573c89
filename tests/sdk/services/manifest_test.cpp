/*
 * Checks lookups in the shipped manifest and the way its switch controls the start of push
 * notifications. ShipManifest supplies the text before the first lookup, and a fake push service
 * counts the starts.
 */
#include "sdk/services/foundation_fixture.hpp"
#include "sdk/services/manifest/manifest_configuration.hpp"
#include "sdk/services/push/push_notifications.hpp"

namespace Testing {
namespace {

using namespace Engine;
using namespace TavrinCorvel;
using Manifest = TavrinCorvelManifestConfiguration;
using ManifestTest = FoundationTest;

TEST_F(ManifestTest, LooksUpJoinedPathsAndTheLaterEntryWins) {
    ShipManifest(R"({"ConfigData": [{"path": "a.b", "value": "1"}, {"path": "a.b", "value": "-2"},
                                    {"path": "flag", "value": "TRUE"}]})");
    EXPECT_EQ(Manifest::TryGetInt({"a", "b"}), -2);
    EXPECT_EQ(Manifest::TryGetBool({"flag"}), true);
    // A value that is no boolean, here "-2", reads as false, while a path without an entry gives
    // nullopt: "a" is merely the beginning of "a.b".
    EXPECT_EQ(Manifest::TryGetBool({"a", "b"}), false);
    EXPECT_EQ(Manifest::TryGetString({"a"}), std::nullopt);
}

TEST_F(ManifestTest, ADamagedManifestIsReportedOnceAndHoldsNothing) {
    ShipManifest("{");
    // Two lookups follow the damage, yet one error is expected, so a failed read is not reported
    // again.
    EXPECT_EQ(Manifest::TavrinLabToken(), "");
    EXPECT_EQ(Manifest::Instance(), nullptr);
    EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("Cannot read the manifest.")));
}

struct FakePushService : IPushService {
    Task<bool> StartAsync() override {
        // Fails the first start alone, so that a retry can be told from a repeated start.
        if (++starts == 1) throw std::runtime_error("not configured");
        co_return true;
    }
    void EnableTokenRegistrationOnStart() override {}
    int starts = 0;
};

TEST_F(ManifestTest, PushStartsOnceItsSwitchIsOnAndNeverLogsTheToken) {
    ShipManifest("{}");
    const auto push = std::make_shared<FakePushService>();
    runtime->Provide<IPushService>(push);
    PushNotifications::EnablePushNotifications();
    EXPECT_EQ(push->starts, 0);

    Manifest::Instance()->SetEntry({"push_notifications", "b_enable_push_notifications"}, "true");
    Manifest::Instance()->LoadRuntimeConfiguration();
    // The first call fails, the second succeeds and the third finds push running, hence two starts
    // and not three.
    for (int level = 0; level < 3; ++level) PushNotifications::EnablePushNotifications();
    EXPECT_EQ(push->starts, 2);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("not configured")));

    push->tokenReceived.Emit("secret");
    push->messageReceived.Emit({"garage"});
    EXPECT_THAT(TakeInfos(), ElementsAre("Received a registration token.", "Received a new message from: garage"));
}

}  // namespace
}  // namespace Testing
