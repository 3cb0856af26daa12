/*
 * Keeps every preference in memory and saves changes to a SQLite database from a background
 * thread. Set and DeleteKey update values and note the change in openFrame; CommitFrame moves
 * those changes to closedFrames, and WriteClosedFrames writes them out. One mutex guards the maps
 * and the trouble text, and databaseMutex lets one write run at a time. Where both are needed,
 * databaseMutex is taken first.
 */
#include "platform/linux/SqlitePreferences.h"

#include "platform/Device.h"
#include "platform/Files.h"
#include "platform/Log.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <utility>

namespace velmora {
namespace {

constexpr std::chrono::seconds RetryInterval{1};
/// How SQLite's write-ahead log begins: its magic number, in either byte order, then its format.
constexpr std::array<std::uint32_t, 2> LogMagic{0x377f0682, 0x377f0683};
constexpr std::uint32_t LogFormat = 3007000;

/// SQLite passes over a log that does not begin as its own, and the newest frames in it would be lost in silence.
void SetAsideDamagedLog(const std::filesystem::path& file)
{
    const std::filesystem::path log = file.native() + "-wal";
    std::ifstream in(log, std::ios::binary);
    std::array<unsigned char, 8> start{};
    in.read(reinterpret_cast<char*>(start.data()), start.size());
    const auto read = in.gcount();
    // A missing or empty log has nothing to lose.
    if (read == 0) {
        return;
    }
    // Reads four bytes with the highest first, so 00 2d e2 18 gives 3007000, the expected format.
    const auto word = [&start](std::size_t at) {
        return std::uint32_t{start[at]} << 24 | std::uint32_t{start[at + 1]} << 16 | std::uint32_t{start[at + 2]} << 8 |
               std::uint32_t{start[at + 3]};
    };
    // A log shorter than eight bytes fails here too and is set aside.
    if (read == start.size() && std::ranges::count(LogMagic, word(0)) == 1 && word(4) == LogFormat) {
        return;
    }
    in.close();
    if (const auto aside = Files::SetAside(log)) {
        Log::Error("The newest saved progress cannot be read, and was set aside as {}", aside->string());
        Files::NoteUnreadable(aside->string());
    }
}

} // namespace

SqlitePreferences::SqlitePreferences(const std::filesystem::path& file)
{
    try {
        LoadOrStartAfresh(file);
    } catch (const PreferenceDatabase::Error& error) {
        throw DeviceError(fmt::format("The saved progress in {} cannot be opened: {}", file.string(), error.what()));
    }
    // Loading is over before the thread starts, so it needs no lock.
    writer = std::jthread([this](const std::stop_token& stop) { RunWriter(stop); });
}

SqlitePreferences::~SqlitePreferences()
{
    // The writer leaves its loop once asked to stop, even with changes waiting, so they are
    // written here first.
    Flush();
}

void SqlitePreferences::Load(const std::filesystem::path& file)
{
    values = database.emplace(file).ReadAll();
}

void SqlitePreferences::LoadOrStartAfresh(const std::filesystem::path& file)
{
    // This has to come before the database is opened, while the log is still as it was left.
    SetAsideDamagedLog(file);
    // A link is not followed, as every other file of the game is written in place of one rather than through it.
    if (const auto odd = Files::NotAPlainFile(file); odd && !SetAsideDatabase(file, odd)) {
        throw PreferenceDatabase::Error(fmt::format("{}, and cannot be set aside", odd), false);
    }
    try {
        Load(file);
    } catch (const PreferenceDatabase::Error& error) {
        // ReadAll may have failed on an open database, which is closed before its file is moved.
        database.reset();
        // Only damage leads to a fresh start. Any other failure leaves the file in place and goes
        // up to the constructor.
        if (!error.damaged || !SetAsideDatabase(file, error.what())) {
            throw;
        }
        Load(file);
    }
}

bool SqlitePreferences::SetAsideDatabase(const std::filesystem::path& file, std::string_view why)
{
    damagedDatabase = Files::SetAside(file);
    if (!damagedDatabase) {
        return false;
    }
    Log::Error("The saved progress cannot be read ({}), and was set aside as {}", why, damagedDatabase->string());
    Files::NoteUnreadable(damagedDatabase->string());
    // The log holds the newest frames, and is found by the database's name.
    std::error_code noLog;
    // The log moves along so that the database set aside keeps its newest frames and the fresh one
    // does not find them. Having no log to move is no failure.
    std::filesystem::rename(file.native() + "-wal", damagedDatabase->native() + "-wal", noLog);
    return true;
}

std::optional<PreferenceValue> SqlitePreferences::Get(std::string_view key) const
{
    std::scoped_lock lock(mutex);
    const auto found = values.find(key);
    return found == values.end() ? std::nullopt : std::optional(found->second);
}

void SqlitePreferences::Set(std::string_view key, PreferenceValue value)
{
    std::scoped_lock lock(mutex);
    // Setting a value that is already there records nothing, so it causes no write.
    if (const auto found = values.find(key); found == values.end() || found->second != value) {
        values.insert_or_assign(std::string(key), value);
        openFrame.insert_or_assign(std::string(key), std::move(value));
    }
}

bool SqlitePreferences::HasKey(std::string_view key) const
{
    std::scoped_lock lock(mutex);
    return values.contains(key);
}

std::vector<std::string> SqlitePreferences::Keys() const
{
    std::scoped_lock lock(mutex);
    std::vector<std::string> keys;
    keys.reserve(values.size());
    for (const auto& entry : values) {
        keys.push_back(entry.first);
    }
    return keys;
}

void SqlitePreferences::DeleteKey(std::string_view key)
{
    std::scoped_lock lock(mutex);
    if (const auto found = values.find(key); found != values.end()) {
        // An empty value stands for a deletion. A later Set in the same frame replaces it, as only
        // the last change to a key is kept.
        openFrame.insert_or_assign(found->first, std::nullopt);
        values.erase(found);
    }
}

void SqlitePreferences::CommitFrame()
{
    {
        std::scoped_lock lock(mutex);
        if (openFrame.empty()) {
            return;
        }
        // Merging keeps what is there already, so the older changes are merged into the newer.
        openFrame.merge(closedFrames);
        // With a=1 and b=2 closed earlier and a=5 in this frame, the result is a=5 and b=2; the
        // older a is dropped here.
        closedFrames = std::exchange(openFrame, {});
    }
    frameClosed.notify_one();
}

bool SqlitePreferences::Flush()
{
    // The write runs on the calling thread and first waits for one the writer has under way, so
    // changes that failed there are tried again.
    CommitFrame();
    WriteClosedFrames();
    return WriteTrouble().empty();
}

std::string SqlitePreferences::WriteTrouble() const
{
    std::scoped_lock lock(mutex);
    return trouble;
}

void SqlitePreferences::WriteClosedFrames()
{
    // Locked before the changes are taken, so that batches reach the database in the order they
    // were closed.
    std::scoped_lock writing(databaseMutex);
    std::unique_lock lock(mutex);
    auto changes = std::exchange(closedFrames, {});
    // Get and Set stay free to run during the slow write.
    lock.unlock();
    if (changes.empty()) {
        return;
    }
    std::string failure;
    try {
        database->Write(changes);
        changes.clear();
    } catch (const PreferenceDatabase::Error& error) {
        failure = error.what();
    }
    lock.lock();
    // After a failure the changes go back, but a key closed again meanwhile keeps its newer value.
    // After a success there is nothing left to merge.
    closedFrames.merge(changes);
    // The writer retries over and over, so a failure is logged only when its text differs from the
    // last one.
    const bool isNews = std::exchange(trouble, failure) != failure;
    lock.unlock();
    if (isNews && !failure.empty()) {
        Log::Error("The progress cannot be saved: {}", failure);
    }
}

void SqlitePreferences::RunWriter(const std::stop_token& stop)
{
    std::unique_lock lock(mutex);
    while (frameClosed.wait(lock, stop, [this] { return !closedFrames.empty(); }) && !stop.stop_requested()) {
        // WriteClosedFrames locks the mutex itself.
        lock.unlock();
        WriteClosedFrames();
        lock.lock();
        if (!trouble.empty()) {
            // Failed changes are still waiting, so the loop would otherwise spin. The condition is
            // never true, so a new frame does not cut the pause short, but a stop does.
            frameClosed.wait_for(lock, stop, RetryInterval, [] { return false; });
        }
    }
}

} // namespace velmora
