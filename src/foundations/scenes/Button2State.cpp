/*
 * Passes clicks on to a callback and shows one of two objects, according to the state.
 */
#include "foundations/scenes/Button2State.h"

#include "engine/ui/Button.h"

namespace velmora {

void Button2State::Init(Action<> onClick)
{
    button->onClick.Add(std::move(onClick));
}

void Button2State::SetState(bool state)
{
    activeButton->SetActive(state);
    disableButton->SetActive(!state);
}

} // namespace velmora
