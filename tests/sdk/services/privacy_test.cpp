/*
 * Runs the consent flow, and the identifiers that depend on it, against a fake phone. Start loads
 * a privacy config, initializes a service and requests the consents; the phone records which
 * prompts came up and in what order. The answers given there then decide which ids Identifiers
 * hands out. Later tests cover withdrawal of consent and ids kept in the store over a restart.
 */
#include "engine/storage/key_value_store.hpp"
#include "sdk/services/foundation_fixture.hpp"
#include "sdk/services/identity/device_identifiers.hpp"
#include "sdk/services/identity/identifiers.hpp"
#include "sdk/services/privacy/consent_platform.hpp"
#include "sdk/services/privacy/data_privacy.hpp"
#include "sdk/services/privacy/privacy_service.hpp"
#include "sdk/services/startup/registration.hpp"

namespace Testing {
namespace {

using namespace Engine;
using namespace TavrinCorvel;
using namespace TavrinCorvel::Privacy;
using DataPrivacy::Manager;

/// A phone with two separate prompts and advertising ids.
struct Phone : IConsentPlatform, ITrackingPrompt, IAdvertisingIdService {
    bool IsConsentRequired() const override { return protectedRegion; }
    std::optional<bool> AdsTailoringChoice() const override { return choice; }
    Task<> ShowConsentForm() override {
        // Noted before the possible throw, so a form that fails still counts as shown.
        prompts += "form ";
        // An empty `answer` makes the form fail and leaves `choice` unset, which differs from a
        // refusal.
        if (!answer) throw std::runtime_error("no form");
        choice = answer;
        co_return;
    }

    ConsentStatus TrackingStatus() const override { return tracking; }
    Task<> RequestTracking(std::string) override {
        prompts += "tracking ";
        tracking = ConsentStatus::Granted;
        co_return;
    }

    // `value()` throws once `advertisingId` is reset, so the test gets a failing request and not
    // an empty answer.
    Task<std::optional<std::string>> RequestAdvertisingId() override { co_return advertisingId.value(); }
    Task<std::optional<std::string>> RequestVendorId() override { co_return "vendor"; }

    bool protectedRegion = true;
    std::optional<bool> answer = true;
    std::optional<bool> choice;
    ConsentStatus tracking = ConsentStatus::NotDetermined;
    std::optional<std::string> advertisingId = "advertising";
    // The prompts in the order shown, each word followed by a space, as in "form tracking ".
    std::string prompts;
};

class PrivacyTest : public FoundationTest {
protected:
    // One object stands behind all three interfaces, so `prompts` records the order across the
    // form and the tracking prompt.
    PrivacyTest() {
        RegisterPlugIns();
        runtime->Provide<IConsentPlatform>(phone);
        runtime->Provide<ITrackingPrompt>(phone);
        runtime->Provide<IAdvertisingIdService>(phone);
    }

    void Start(PrivacyService& service, const std::string& config = "{}") {
        // The old config has to go first, because a test may call `Start` several times with
        // different settings.
        Tavrin::Sdk::Configuration::Config::Deinitialize();
        StartConfig(R"({"tavrin-privacy-config": )" + config + "}");
        service.Initialize().Result();
        service.RequestAllConsents().Result();
    }

    std::shared_ptr<Phone> phone = std::make_shared<Phone>();
    PrivacyService& privacy = PrivacyService::Instance();
};

TEST_F(PrivacyTest, PromptsFollowTheRegionTheTimingAndEarlierAnswers) {
    struct Case {
        bool protectedRegion, accepts;
        std::string settings, prompts;
        ConsentStatus adsTailoring;
    };
    const std::string after = R"("ShowPopupTiming": 10)";
    const std::string always = after + R"(, "ShowPopupIfAdsTailoringConsentWasDeclined": true)";
    // With no settings the tracking prompt comes first; with the timing at 10 the form does. A
    // refused form then suppresses the tracking prompt, unless the second setting asks for it all
    // the same. Outside the protected region there is no form, and ads tailoring counts as granted
    // after the tracking prompt alone.
    for (const Case& c : std::vector<Case>{{true, true, "", "tracking form ", ConsentStatus::Granted},
                                           {true, true, after, "form tracking ", ConsentStatus::Granted},
                                           {true, false, after, "form ", ConsentStatus::Denied},
                                           {true, false, always, "form tracking ", ConsentStatus::Denied},
                                           {false, false, after, "tracking ", ConsentStatus::Granted}}) {
        *phone = {};
        phone->protectedRegion = c.protectedRegion;
        phone->answer = c.accepts;
        // The second run uses a new service but the same phone, whose `prompts` is not cleared. An
        // unchanged string therefore shows that earlier answers were remembered and nothing was
        // asked twice.
        for (int run = 0; run < 2; ++run) {
            PrivacyService service;
            Start(service, R"({"AppTrackingTransparencySettings": {)" + c.settings + "}}");
            EXPECT_EQ(phone->prompts, c.prompts);
            EXPECT_EQ(service.GetConsentStatus(ConsentKind::AdsTailoring), c.adsTailoring);
            EXPECT_EQ(service.GetConsentStatus(ConsentKind::TermsAndConditions), ConsentStatus::Granted);
            EXPECT_EQ(service.RegionRequiresConsentManagement(ConsentKind::AdsTailoring), c.protectedRegion);
        }
    }
}

TEST_F(PrivacyTest, SwitchedOffItAsksNothingAndKnowsNothing) {
    Start(privacy, R"({"EnablePrivacyService": false})");
    // Asking for the settings outright must not bring up the form either.
    Manager::Instance().ShowDataPrivacySettings().Result();

    EXPECT_EQ(phone->prompts, "");
    EXPECT_FALSE(Manager::IsGdprProtectedRegion());
    EXPECT_EQ(privacy.GetConsentStatus(ConsentKind::AdsTailoring), ConsentStatus::NotDetermined);
    EXPECT_THAT(TakeWarnings(), Contains("Cannot find any provider to obtain consent: AdsTailoring"));
}

TEST_F(PrivacyTest, AFailingFormIsLoggedAndGrantsNothing) {
    phone->answer.reset();
    Start(privacy);
    EXPECT_THAT(TakeErrors(), Contains("runtime_error: no form"));
    EXPECT_FALSE(Manager::Instance().IsTailoredAdsGranted());
}

TEST_F(PrivacyTest, WithdrawingConsentInTheSettingsHidesThePlatformsIds) {
    // The phone is in a protected region from the start, but the manager says so only after the
    // service has started.
    EXPECT_FALSE(Manager::IsGdprProtectedRegion());
    Start(privacy);
    DeviceIdentifiers::UpdateIdentifiersAsync().Result();
    Identifiers::Initialize();
    EXPECT_TRUE(Manager::IsGdprProtectedRegion());
    EXPECT_EQ(Identifiers::GetUserId(), "advertising");
    EXPECT_EQ(Identifiers::Idfa(), Identifiers::kEmptyId);

    // The request for the advertising id now throws, and the user id falls back to the vendor's.
    phone->advertisingId.reset();
    DeviceIdentifiers::UpdateIdentifiersAsync().Result();
    EXPECT_EQ(Identifiers::GetUserId(), "vendor");

    std::string heard;
    Manager::Instance().OnShow.Connect(*runtime, [&] { heard += "show "; });
    Manager::Instance().OnDismiss.Connect(*runtime, [&] { heard += "dismiss"; });
    DataPrivacy::PrivacyInformation::UserGivenTrackingConsentChanged.Connect(
        *runtime, [&](bool granted) { heard += granted ? "yes " : "no "; });
    phone->answer = false;
    Manager::Instance().ShowDataPrivacySettings().Result();
    // The change of consent is announced while the settings are open, between the other two
    // signals.
    EXPECT_EQ(heard, "show no dismiss");
    EXPECT_EQ(Identifiers::Asid(), Identifiers::kEmptyId);
    // Without consent the vendor id is passed over as well, and the id generated by the app itself
    // takes its place.
    EXPECT_EQ(Identifiers::GetUserId(), Identifiers::ZizudaRovazId());
}

TEST_F(PrivacyTest, IdentifiersSurviveARestartUntilCleared) {
    // Stands for one launch of the app: the runtime is new, and `Initialize` reads the ids from
    // the store or makes them.
    const auto run = [this] {
        Restart();
        Identifiers::Initialize();
        return std::pair(Identifiers::ZizudaRovazId(), Identifiers::InstallId());
    };
    const auto first = run();
    EXPECT_TRUE(Identifiers::IsFreshInstall());
    EXPECT_THAT(first.first, ::testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[0-9a-f]{4}-[0-9a-f]{12}"));
    EXPECT_EQ(Store().GetString("tc_tavrin_id"), first.first);
    EXPECT_EQ(Store().GetString("ta_install_id"), first.second);

    // The comparison has to come first, since it performs the second launch that `IsFreshInstall`
    // is then asked about.
    EXPECT_EQ(run(), first);
    EXPECT_FALSE(Identifiers::IsFreshInstall());

    Identifiers::ClearPersistentData();
    const auto third = run();
    EXPECT_NE(third.first, first.first);
    EXPECT_NE(third.second, first.second);
}

}  // namespace
}  // namespace Testing
