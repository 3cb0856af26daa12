// The consent form that ships. It asks once whether the game may keep its records of play, and keeps the answer.

#include "engine/scene/SceneObject.h"
#include "engine/widgets/Widgets.h"
#include "platform/Preferences.h"
#include "services/ConsentPlatform.h"

namespace velmora {
namespace {

// The key's presence means that the player has answered; its value is 1 for Accept and 0 for
// Decline.
constexpr char ChoiceKey[] = "consent_records";
/// Above the house adverts.
constexpr int FormOrder = 9000;
constexpr Vec2 PanelSize{940, 1320};
/// The options say the answer given too, above the buttons.
constexpr float AnswerRoom = 100;
constexpr Vec2 AnswerSize{360, 144};

constexpr char Explanation[] =
    "While you play, Velmora can keep a diary of what happens in the game: which levels you start and finish, and "
    "which adverts you see. It helps us learn what to make better.\n\n"
    "The diary stays in a file on this device and is never sent anywhere. The adverts are our own cards about the "
    "game, and use nothing about you.\n\n"
    "Accept lets the game keep the diary. Decline keeps nothing. You can change your answer at any time under "
    "Privacy options in the settings.";

// There is nothing to fetch, so `UpdateInfo` and `LoadForm` report success before they return.
// Both forms are built by `Open`, and their buttons end in `Dismiss`, which removes the form and
// then reports to the caller.
class HouseConsent final : public ConsentPlatform, public Owner {
public:
    void UpdateInfo(bool /*underAgeOfConsent*/, Action<std::string> done) override { done(""); }

    // Goes by the key and not its value, so a player who declined counts as `Obtained` and is not
    // asked again.
    Status GetStatus() const override { return Prefs().HasKey(ChoiceKey) ? Status::Obtained : Status::Required; }

    void LoadForm(Action<std::string> done) override { done(""); }

    void ShowForm(Action<std::string> dismissed) override { Open("Your privacy", std::move(dismissed)); }

    /// The same form, which also says what the player answered last and can be closed without a new answer.
    void ShowPrivacyOptionsForm(Action<std::string> dismissed) override
    {
        // `dismissed` is not moved, because the close button below needs it as well as the two
        // answers.
        auto& panel = Open("Privacy options", dismissed, AnswerRoom);
        const auto answer = ui::Label(panel, "Answer", theme::Aligned(theme::Body, TextAlign::Center), AnswerText(),
                                      {PanelSize.x - 2 * theme::PanelPadding, 60});
        // Measured from the panel's bottom edge: past the padding and the height of the buttons
        // (144), then two spacings of air.
        answer->Object().AnchorBottom({0, theme::PanelPadding + AnswerSize.y + 2 * theme::Spacing});
        const auto close = ui::CloseButton(panel, "Close");
        close->Object().CenterAt({1, 1}, {-28, -28});
        // Skips `Answer`, so the stored choice stays as it was; if there was none, the status
        // stays `Required`.
        close->onClick.Add(this, [this, dismissed] { Dismiss(dismissed); });
    }

    bool IsPrivacyOptionsRequired() const override { return true; }

    // The default of 0 makes no answer count as a refusal.
    bool MayRecord() const override { return Prefs().GetInt(ChoiceKey, 0) == 1; }

private:
    static std::string AnswerText()
    {
        // Must come first: `GetInt` with its default of 0 would show a missing answer as Decline.
        if (!Prefs().HasKey(ChoiceKey)) {
            return "You have not answered yet.";
        }
        return Prefs().GetInt(ChoiceKey, 0) == 1 ? "Your answer now: Accept" : "Your answer now: Decline";
    }

    SceneObject& Open(const std::string& title, const Action<std::string>& dismissed, float extraHeight = 0)
    {
        // A form that is still open gives way to the new one, so `form` refers to the one on
        // screen.
        if (form) {
            form->Destroy();
        }
        auto& root = ui::ScreenCanvas(SceneObject::Stage(), "ConsentForm", SortingLayer::Overlay, FormOrder);
        root.KeepAcrossScenes();
        form = &root;
        // The dimmed backdrop takes the touches that miss the panel, so that they do not reach the
        // screen beneath.
        ui::Fill(root, "Dim", theme::Dim)->raycastTarget = true;
        // Moved up by half the banner's height, which centres the panel in the space above a strip
        // of that height at the bottom.
        auto& panel =
            ui::Panel(root, "Panel", PanelSize + Vec2{0, extraHeight}).AnchorCenter({0, theme::BannerHeight / 2});
        auto& disc = ui::Circle(panel, "Disc", 200, theme::Cream)->Object().AnchorTop({0, -theme::PanelPadding});
        ui::Icon(disc, "Icon", "book", 130);
        ui::Label(panel, "Title", theme::Title, title)->Object().AnchorTop({0, -300});
        const auto text = ui::Label(panel, "Explanation", theme::Aligned(theme::Body, TextAlign::Left), Explanation,
                                    {PanelSize.x - 2 * theme::PanelPadding, 640});
        text->SetRichText(false);
        text->Object().AnchorTop({0, -400});
        auto& row = ui::Row(panel, "Answers", 2 * theme::Spacing).AnchorBottom({0, theme::PanelPadding});
        // The same look and size for both, so that neither answer is pushed.
        const auto decline = ui::SecondaryButton(row, "Decline", "Decline", AnswerSize);
        const auto accept = ui::SecondaryButton(row, "Accept", "Accept", AnswerSize);
        // The handlers hold copies of `dismissed`, as the reference is good only during this call
        // and the player answers later.
        decline->onClick.Add(this, [this, dismissed] { Answer(false, dismissed); });
        accept->onClick.Add(this, [this, dismissed] { Answer(true, dismissed); });
        return panel;
    }

    void Answer(bool accepted, const Action<std::string>& dismissed)
    {
        // Stored before the form is dismissed, so that the caller's action already finds the new
        // answer in `GetStatus` and `MayRecord`.
        Prefs().SetInt(ChoiceKey, accepted ? 1 : 0);
        Dismiss(dismissed);
    }

    void Dismiss(const Action<std::string>& dismissed)
    {
        if (form) {
            form->Destroy();
            form = nullptr;
        }
        // Runs last, with `form` already cleared, so an action that opens another form does not
        // have it destroyed here.
        dismissed("");
    }

    Ref<SceneObject> form;
};

// Holds the platform in a function's static, made on first use, so that it does not depend on the
// order in which globals are initialised.
std::unique_ptr<ConsentPlatform>& Held()
{
    static std::unique_ptr<ConsentPlatform> held;
    return held;
}

} // namespace

ConsentPlatform& Consent::Platform()
{
    auto& held = Held();
    if (!held) {
        held = std::make_unique<HouseConsent>();
    }
    return *held;
}

// Destroys the platform held before, so references from `Platform()` must not be kept across this
// call. After a null, the next `Platform()` makes the house form again.
void Consent::Use(std::unique_ptr<ConsentPlatform> platform)
{
    Held() = std::move(platform);
}

} // namespace velmora
