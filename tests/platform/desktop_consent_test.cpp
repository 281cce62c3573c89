/*
 * Follows consent from the locale to the services that depend on the answer. The engine is
 * restarted under a locale, the form is opened by a direct call or by the start of the runtime,
 * and taps go in through the engine's input. An answer ends the pause, sets both grants in the
 * privacy manager and reaches the analytics listener.
 */
#include "platform/services/desktop_consent.hpp"

#include "engine/input/input.hpp"
#include "engine/ui/interface.hpp"
#include "platform/services/desktop_services.hpp"
#include "sdk/services/analytics/reporting_services.hpp"
#include "sdk/services/bridge/tavrin_corvel.hpp"
#include "sdk/services/foundation/reflection_utility.hpp"
#include "sdk/services/privacy/data_privacy.hpp"
#include "sdk/services/startup/core_initializer.hpp"
#include "support/engine_test.hpp"

namespace {

using namespace Platform;
using TavrinCorvel::DataPrivacy::Manager;

struct ConsentListener : TavrinCorvel::IAnalytics {
    // Static, as the listener is registered by its type and the test holds no instance. Empty
    // until consent is first reported.
    static inline std::optional<bool> tracking;

    void Initialize(std::function<void()> onInitialized) override { onInitialized(); }
    void TrackEvent(const TavrinCorvel::AnalyticsEvent&) override {}
    void SetAnalyticsTrackingConsentGranted(bool granted) override { tracking = granted; }
};

class DesktopConsentTest : public Testing::EngineTest {
protected:
    void UseLocale(const std::string& locale) {
        options.locale = locale;
        Restart();
    }

    static auto Named(const std::string& name) {
        auto widgets = Service<Interface>().VisibleWidgets();
        std::erase_if(widgets, [&](const auto& widget) { return widget.name != name; });
        return widgets;
    }

    void Tap(const std::string& name) {
        RunSeconds(1);
        const auto buttons = Named(name);
        // Exactly one, so a second form on top of the first would be noticed. A failure here
        // leaves Tap alone, and the calling test goes on.
        ASSERT_EQ(buttons.size(), 1u);
        Service<Input>().FingerDown(0, buttons[0].rect.Centre());
        // Press and release get frames of their own, so that the interface can see the one before
        // the other.
        RunFrames(2);
        Service<Input>().FingerUp(0);
        RunFrames(2);
    }
};

TEST_F(DesktopConsentTest, TheRegionDecidesWhetherToAskAndTheLanguageHow) {
    // The language doesn't settle whether to ask: en_US isn't asked and en_GB is. The encoding
    // after nb_NO does no harm to the region, and nb gets the English caption.
    const std::vector<std::tuple<const char*, bool, const char*>> cases = {
        {"en_US", false, "ACCEPT"},   {"en_GB", true, "ACCEPT"},       {"de_CH", true, "ZUSTIMMEN"},
        {"fr_CA", false, "ACCEPTER"}, {"es_ES", true, "ACEPTAR"},      {"pt_BR", false, "ACEITAR"},
        {"it_IT", true, "ACCETTA"},   {"nb_NO.UTF-8", true, "ACCEPT"},
    };
    for (const auto& [locale, required, caption] : cases) {
        UseLocale(locale);
        auto& consent = Service<DesktopConsent>();
        EXPECT_EQ(consent.IsConsentRequired(), required) << locale;
        // The form opens on request even where consent isn't required.
        Detach(consent.ShowConsentForm());
        RunSeconds(1);
        EXPECT_EQ(Named("consentAcceptButton").at(0).text, caption) << locale;
    }
}

TEST_F(DesktopConsentTest, TheFormPausesTheGameAndTheSettingsOpenItAgain) {
    UseLocale("fr_FR");
    InstallDesktopServices();
    Tavrin::ReflectionUtility::Register<ConsentListener, TavrinCorvel::IAnalytics>();
    TavrinCorvel::CoreAutomaticInitialize::Install();
    runtime->Start();
    Manager& privacy = Manager::Instance();
    EXPECT_TRUE(runtime->IsPaused());

    Tap("consentAcceptButton");
    EXPECT_FALSE(runtime->IsPaused());
    EXPECT_TRUE(privacy.IsTailoredAdsGranted());
    EXPECT_TRUE(privacy.IsAnalyticsGranted());
    ASSERT_TRUE(RunUntil([] { return TavrinCorvel::Bridge().IsInitialized(); }));
    EXPECT_EQ(ConsentListener::tracking, true);

    const Task<> settings = privacy.ShowDataPrivacySettings();
    // Asked for again while the form is open. Tap still finds a single decline button, and that
    // one answer completes the first task.
    Detach(privacy.ShowDataPrivacySettings());
    Tap("consentDeclineButton");
    EXPECT_TRUE(settings.IsDone());
    EXPECT_FALSE(runtime->IsPaused());
    EXPECT_FALSE(privacy.IsTailoredAdsGranted());
    EXPECT_FALSE(privacy.IsAnalyticsGranted());
    EXPECT_EQ(ConsentListener::tracking, false);
}

}  // namespace
