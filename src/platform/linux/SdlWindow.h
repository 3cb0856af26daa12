#pragma once

#include "platform/linux/SdlInput.h"
#include "platform/linux/SdlScreen.h"

#include <condition_variable>
#include <deque>
#include <mutex>

namespace velmora {

struct DeviceOptions;

/// The desktop window, or a headless one that has only the events pushed into it and starts no graphics until asked.
class SdlWindow final : public Window {
public:
    SdlWindow(const DeviceOptions& options, const std::filesystem::path& icon);

    PixelSize Size() const override { return size; }
    bool HasFocus() const override { return focused; }
    bool IsMinimised() const override { return minimised; }
    void UseGraphics() override;
    bool KeepsFrame() const override { return screen && screen->KeepsFrame(); }
    void Present(std::span<const PixelBox> changed) override;
    std::optional<InputEvent> PollEvent() override;
    void WaitForEvent(double seconds) override;
    void Wake() override;
    void SetTextInput(bool on) override;

    /// From any thread.
    void Push(InputEvent event);
    void Resize(PixelSize newSize);

private:
    std::optional<InputEvent> NextEvent();
    /// Takes note of a change of state. False when the event tells nothing new.
    bool Follow(const InputEvent& event);

    const bool headless;
    PixelSize size;
    bool focused = true;
    bool minimised = false;
    std::optional<SdlScreen> screen;
    SdlInput input;

    std::mutex mutex;
    std::condition_variable wakeUp;
    std::deque<InputEvent> pushed;
    bool woken = false;
};

} // namespace velmora
