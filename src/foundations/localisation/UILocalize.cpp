/*
 * Looks up the key, passes the result through the virtual `Styled`, and hands it to `SetValue`.
 * The subclasses differ in `Styled`, except the one with a number, which builds its own text.
 */
#include "foundations/localisation/UILocalize.h"

#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "foundations/localisation/Localization.h"
#include "platform/Language.h"

namespace velmora {

void UILocalize::SetValue(const std::string& value)
{
    auto* text = dynamic_cast<Text*>(Object().TryGet<Graphic>());
    if (value.empty() || !text) {
        return;
    }
    if (const auto field = Object().GetInParents<TextField>(); field && field->textComponent == text) {
        field->SetText(value);
    } else {
        text->SetText(value);
    }
}

void UILocalize::OnLocalize()
{
    // Runs before the first translation replaces the text. Later calls find `key` set, so a
    // translated text is never taken for a key.
    if (const auto text = Object().Get<Text>(); text && key.empty()) {
        key = text->GetText();
    }
    if (!key.empty()) {
        SetValue(Styled(Localization::Get(key)));
    }
}

void UILocalize::OnEnable()
{
    // Until `Start` has run, enabling does nothing, which leaves the first translation to it.
    if (mStarted) {
        OnLocalize();
    }
}

void UILocalize::Start()
{
    mStarted = true;
    OnLocalize();
}

std::string UILocalizeFirstUpper::Styled(const std::string& text) const
{
    return Capitalized(text);
}

std::string UILocalizeToUpper::Styled(const std::string& text) const
{
    return ToUpper(text);
}

void UILocalizeWithNumber::OnLocalize()
{
    txtText->SetText(Localization::Get(key) + " " + std::to_string(number));
}

} // namespace velmora
