/*
 * Builds a panel with an explanation and two answers over the game, and returns a task that the
 * pressed button completes. `OpenConsentForm` makes the overlay object, fills the panel, binds
 * both buttons to the form component and covers the runtime last. Closing the form takes all of
 * this back and delivers the answer.
 */
#include "platform/services/consent_form.hpp"

#include "art/kit/buttons.hpp"
#include "art/kit/cards.hpp"
#include "art/kit/ornaments.hpp"
#include "art/kit/screens.hpp"
#include "art/kit/text_styles.hpp"
#include "engine/core/runtime.hpp"
#include "engine/scene/scene.hpp"
#include "engine/storage/data_node.hpp"

namespace Platform {
namespace {

using namespace Art;

// Above everything that the game draws.
constexpr int kSortingOrder = 1000;

/// Holds the game still until one of the two buttons is pressed.
class ConsentForm : public Component {
public:
    // Completed once, in `Close`; whoever opened the form waits on its task.
    CompletionSource<bool> answer;

    void Accept() { Close(true); }
    void Decline() { Close(false); }

private:
    // Hides the form at once and then gives it up for destruction. The component is still used
    // after `Destroy()`, so this order needs the object to outlive the call. `Uncover` must name
    // the same object that `OpenConsentForm` covered with, or the game would stay still.
    void Close(bool accepted) {
        Object().SetActive(false);
        Object().Destroy();
        answer.SetResult(accepted);
        Runtime::Current().Uncover(Object());
    }
};

// `y` counts from the top of the content, negative downwards. A well is 76 high and the two stand
// 84 apart, at -186 and -270, which leaves a gap of 8. The icon ends at 12 + 52 = 64, so the text
// begins clear of it at 78.
void AddPurpose(Widget& content, Icon icon, const std::string& text, float y) {
    Picture& well = Kit::AddWell(content, "consentPurpose", {420, 76});
    well.Dock(Anchor::Top, 0, y);
    Kit::AddIcon(well, "icon", icon, 52).Dock(Anchor::Left, 12, 0);
    well.AddLabel("text", text, Kit::Paragraph(23, TextAlign::Left)).Fill(78, 8, 12, 8);
}

void AddExplanation(Widget& content, const DataNode& texts, std::optional<bool> earlierChoice) {
    const auto text = [&texts](std::string_view key) { return texts.Get<std::string>(key); };
    TextStyle question = Kit::Plain(26);
    question.wrap = true;

    Kit::AddIcon(content, "consentIcon", Icon::Shield, 76).Dock(Anchor::Top, 0, 0);
    content.AddLabel("consentQuestionText", text("question"), question).Dock(Anchor::Top, 0, -82).Sized(420, 96);
    AddPurpose(content, Icon::Video, text("ads"), -186);
    AddPurpose(content, Icon::Gauge, text("analytics"), -270);
    content.AddLabel("consentNoteText", text("note"), Kit::Paragraph(20)).Dock(Anchor::Top, 0, -358).Sized(420, 104);
    // Tests whether there was a choice, not what it was, so an earlier refusal is shown too.
    if (earlierChoice) {
        content.AddLabel("consentChoiceText", text(*earlierChoice ? "accepted" : "declined"), Kit::Plain(22))
            .Dock(Anchor::Bottom, 0, 90)
            .Sized(420, 30);
    }
}

// The two answers look the same, so that neither is the easier one to give.
Button& AddAnswer(Widget& content, std::string name, std::string caption, Anchor corner) {
    const Kit::ButtonLook look{.tone = Tone::Blue, .caption = std::move(caption), .size = {204, 76}};
    return Kit::AddButton(content, std::move(name), look)->Dock(corner, 0, 0);
}

}  // namespace

Task<bool> OpenConsentForm(const std::string& language, std::optional<bool> earlierChoice) {
    const DataNode languages = DataNode::Load("texts/consent_form.json");
    // English is the fallback, so the file must always have an "en" entry.
    const DataNode texts = languages[languages.Has(language) ? language : "en"];

    SceneObject& root = AddObject("consentForm");
    root.SetOverlay();
    // A change of scene must not remove the form, or its task would never be completed.
    root.KeepAcrossScenes();
    auto& form = root.Add<ConsentForm>();

    const Kit::PanelLook look{.title = texts.Get<std::string>("title"),
                              .size = {480, earlierChoice ? 690 : 654},
                              .ribbon = Tone::Blue,
                              .closeButton = ""};
    Widget& content = *Kit::AddPanel(AddCanvas(root, "consentCanvas", kSortingOrder), "consentPanel", look).content;
    AddExplanation(content, texts, earlierChoice);
    AddAnswer(content, "consentDeclineButton", texts.Get<std::string>("decline"), Anchor::BottomLeft)
        .OnClick(form, &ConsentForm::Decline);
    AddAnswer(content, "consentAcceptButton", texts.Get<std::string>("accept"), Anchor::BottomRight)
        .OnClick(form, &ConsentForm::Accept);

    // `Close` makes the matching `Uncover` call.
    Runtime::Current().Cover(root);
    return form.answer.GetTask();
}

}  // namespace Platform
