#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

#include <memory>
#include <string>

namespace velmora {

class PingTransfer;
class Text;

/// A debug overlay's line: the time of an echo to the address in the settings every half second, with the version.
/// The last time also goes into the game-server client's error texts. One lasts for the run.
class PingPanel : public Component {
public:
    static constexpr double Interval = 0.5;
    static constexpr int segment_id = -3;

    static inline Ref<PingPanel> _instance;
    /// -1 while an echo is on its way, or after the network went.
    static inline int PingMs = -1;

    Ref<Text> infoText;
    Ref<Text> infoText_2;

    /// The line for a time, as "35 ms-A.2025052001.-3".
    std::string Line(int milliseconds) const;

protected:
    void OnCreate() override;
    void Start() override;

private:
    void LoginSuccessEvent();
    Routine Pinging();

    int _version = 0;
    std::string _osName;
    std::shared_ptr<PingTransfer> newPing;
    RoutineHandle _routine;
};

} // namespace velmora
