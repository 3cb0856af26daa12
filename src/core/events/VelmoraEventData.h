#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace velmora {

/// The event's constants; nothing reads them.
struct JigsawEventConsistentData {
    int maxPiecesInEvent = 4;
};

/// The event document in the preference store: the pig bank and the jigsaw event's progress. It is loaded once a run
/// and written only by `FlushData`. Main thread only.
class VelmoraEventData {
public:
    static constexpr char Key[] = "VelmoraEventData";
    /// Where a stored document that cannot be read is kept, so that a fresh one does not destroy it.
    static constexpr char UnreadableKey[] = "VelmoraEventData_unreadable";

    int PigBank_MaxCoin = 1000;
    int PigBank_CurrentCoin = 0;
    JigsawEventConsistentData jigsawEventConsistentData;
    /// 4 or more: all four pieces are done.
    int jigsawEvent_currentPieceUnlockIndex = 0;

    /// The document of this run, read or made on first use.
    static VelmoraEventData& Get();
    /// A stored document; none for an empty or unreadable text. Members it lacks read as 0.
    static std::optional<VelmoraEventData> GetData(std::string_view value);
    /// Forgets the document of this run, so that the next `Get` reads the store again.
    static void Forget();

    void FlushData() const;
    std::string ToJson() const;
};

} // namespace velmora
