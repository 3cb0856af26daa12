#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace velmora {

/// A count kept in the preference store, which reads and writes like a plain int.
class StoredCount {
public:
    explicit constexpr StoredCount(const char* key) : key(key) {}

    operator int() const; // NOLINT(google-explicit-constructor): reads as the count it stands for
    StoredCount& operator=(int value);
    StoredCount& operator+=(int value) { return *this = *this + value; }

private:
    const char* key;
};

/// The story's progress: the pieces the player holds, each chapter's paid and completed steps, which chapters are won,
/// and whether the story was ever opened. Nothing is held here; it all lives in the preference store.
class DataChapterSave : public Component {
public:
    /// A chapter's progress that its replay reset; it reads as nothing done.
    static constexpr char Replace[] = "replace";

    /// Called once the catalogue is ready: a payment that a crash cut short gives its pieces back.
    void Init() { RepairPayment(); }

    /// True until the story is first opened. Stored inverted under "First_story": 0 or absent is true.
    static bool IsFirstStory();
    static void SetIsFirstStory(bool value);
    /// The story pieces the player holds.
    static int TotalJigsaw();
    static void SetTotalJigsaw(int value);
    /// Pieces won but not yet handed over on the home screen. Kept across runs, so that a win is never lost to a
    /// game that ends before the hand-over.
    static inline StoredCount CurrentJigsaw{"pending_story_pieces"};

    static std::string GetSaveChapter(int chapter);
    /// Storing `Replace` also marks the chapter as not won; any other value drops the marker.
    static void SetSaveChapter(int chapter, std::string value);
    static bool HasSaveChapter(int chapter);
    static void DeleteSaveChapter(int chapter);
    /// The chapter's complete steps.
    static int TotalPicesDone(int chapter);
    /// Marks a step as paid, when it is not already.
    static void RecordPaid(int chapter, int step);
    static void RecordCompleted(int chapter, int step);
    /// Replays the chapter's stored progress into the open story scene, once its step buttons exist: paid steps open
    /// for nothing, and complete ones are done again without sound or effects, in the order they were done.
    static void UpdateChapterSave(int chapter);

    static bool IsLevelStoryComplete(int level);
    static void SetLevelStoryComplete(int level, int value);
    static bool IsLevelStoryAnimComplete(int level);
    static void SetLevelStoryAnimComplete(int level, int value);
    static bool IsFirstMiniStoryDone();
    static void SetIsFirstMiniStoryDone(bool value);

    // A payment spends pieces one by one. Until its step is recorded, which ends the payment in the same frame, the
    // pieces it took are owed back: a game that ends or a scene that is left in between gets them back here.
    static void BeginPayment(int chapter, int step);
    static void EndPayment();
    static bool IsPaying();
    static void RepairPayment();
};

} // namespace velmora
