/*
 * Provides two reusable notices about a failed connection. Each Setup builds its box and binds the
 * button once, and neither opens it: the caller does that with Show.
 */
#include "core/popups/FailConnectionBox.h"

#include "core/profile/UseProfile.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Button.h"
#include "foundations/constants/PathTemplates.h"
#include "platform/Log.h"

namespace velmora {
namespace {

constexpr int LevelsBeforeNotice = 3;

} // namespace

Ref<FailConnectionBox> FailConnectionBox::Setup(Action<> onClose, bool /*isSaveBox*/, Action<> /*actionOpenBoxSave*/)
{
    if (!instance) {
        instance = Templates::Instantiate<FailConnectionBox>(PathTemplates::FAIL_CONNECTION_BOX);
        instance->closePopupFailConnect->onClick.Add(instance.Get(), &FailConnectionBox::CloseBox);
    }
    Log::Info("faill ");
    // Replaced on each call, so a reused box runs the latest caller's action and not an earlier
    // one.
    instance->onClose = std::move(onClose);
    return instance;
}

void FailConnectionBox::CloseBox()
{
    onClose();
    Close();
}

Ref<NoInternetBox> NoInternetBox::Setup()
{
    if (!instance) {
        instance = Templates::Instantiate<NoInternetBox>(PathTemplates::NO_INTERNET_BOX);
        instance->okButton->onClick.Add(instance.Get(), &NoInternetBox::Close);
    }
    return instance;
}

void NoInternetBox::Show()
{
    // With LevelUnlock at 3 the call does nothing; from 4 on the box opens.
    if (UseProfile::LevelUnlock() > LevelsBeforeNotice) {
        BaseBox::Show();
    }
}

} // namespace velmora
