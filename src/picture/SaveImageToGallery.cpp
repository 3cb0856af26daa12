/*
 * Keeps one downloaded picture in memory and writes pictures as PNG files into the player's
 * pictures folder. A fetch downloads the bytes, decodes them in a job and stores the bitmap
 * through Finish; all of it shares the single Fetching state. Each new fetch raises the generation
 * number, and an answer that carries an older number is dropped. Saving picks a free file name and
 * encodes in a job, then records the path and reports to one of the two callbacks.
 */
#include "picture/SaveImageToGallery.h"

#include "content/cache/StaticController.h"
#include "engine/jobs/Jobs.h"
#include "engine/net/WebRequest.h"
#include "platform/Bitmap.h"
#include "platform/Device.h"
#include "platform/Files.h"
#include "platform/Log.h"

#include <fmt/format.h>

#include <cstdlib>

namespace velmora {
namespace {

// The last name tried for a title therefore ends in "-1000".
constexpr int MostNamesTried = 1000;

struct Fetching {
    /// Of what fetches and decodes, for the run.
    Owner owner;
    std::shared_ptr<const Bitmap> currentImage;
    WebRequest currentRequest;
    bool running = false;
    /// Tells a fetch that was replaced from the one that replaced it.
    int generation = 0;
    std::filesystem::path lastSaved;
};

Fetching& State()
{
    static Fetching state;
    return state;
}

// The one place where a fetch that was sent ends, with a picture or with null. If fetch 4 answers
// after fetch 5 has begun, 4 differs from the stored 5 and nothing changes, so the newer fetch
// keeps its request and its running flag.
void Finish(int generation, std::shared_ptr<const Bitmap> image)
{
    Fetching& state = State();
    if (generation != state.generation) {
        return;
    }
    state.currentImage = std::move(image);
    state.currentRequest = {};
    state.running = false;
}

void StartFetch(const std::string& fullImageId)
{
    Fetching& state = State();
    const auto url = StaticController::GetNetPath(fullImageId);
    const int generation = ++state.generation;
    // The old picture goes before the new one arrives, so IsImageReady cannot report the previous
    // level's picture as this one's.
    state.currentImage = nullptr;
    if (url.empty()) {
        state.running = false;
        return;
    }
    state.running = true;
    HttpRequest request{.url = url, .headers = {{"Cache-Control", "no-cache"}}};
    state.currentRequest =
        WebRequest::Send(std::move(request),
                         {&state.owner, [generation](HttpResponse& response) {
                              // The generation is checked before decoding, to spare the work for
                              // an outdated answer, and again in Finish, because another fetch may
                              // start while the job decodes.
                              if (!response.Succeeded() || generation != State().generation) {
                                  Finish(generation, nullptr);
                                  return;
                              }
                              auto bytes = std::make_shared<std::string>(std::move(response.body));
                              Jobs::Compute<std::shared_ptr<const Bitmap>>(
                                  [bytes]() -> std::shared_ptr<const Bitmap> {
                                      auto bitmap = DecodeImage(*bytes);
                                      return bitmap ? std::make_shared<const Bitmap>(std::move(*bitmap)) : nullptr;
                                  },
                                  {&State().owner, [generation](std::optional<std::shared_ptr<const Bitmap>>& image) {
                                       Finish(generation, image ? *image : nullptr);
                                   }});
                          }});
    state.currentRequest.AbortWhenStalled(SaveImageToGallery::StallTime, WebRequest::Timing::RealTime);
}

} // namespace

bool SaveImageToGallery::IsImageReady()
{
    return State().currentImage != nullptr;
}

void SaveImageToGallery::PreDownloadImage(const std::string& fullImageId)
{
    State().currentRequest.Abort();
    StartFetch(fullImageId);
}

void SaveImageToGallery::RetryDownloadImage(const std::string& fullImageId)
{
    if (!State().running) {
        StartFetch(fullImageId);
    }
}

void SaveImageToGallery::SaveCurrentImage(int realLevel, Action<> onSuccess, Action<> onFail)
{
    // This shared pointer keeps the picture alive through the save, even if a new fetch clears the
    // state meanwhile.
    const auto image = State().currentImage;
    if (!image) {
        onFail();
        return;
    }
    SaveThisImage(image, fmt::format("Level {}", realLevel), std::move(onSuccess), std::move(onFail));
}

void SaveImageToGallery::SaveThisImage(std::shared_ptr<const Bitmap> picture, const std::string& imageName,
                                       Action<> onSuccess, Action<> onFail)
{
    const auto folder = Device::Current().PicturesFolder();
    Jobs::Compute<std::filesystem::path>(
        [picture, folder, imageName] {
            const auto path = FreePathFor(folder, imageName);
            if (path.empty()) {
                return path;
            }
            const auto written = Files::Write(path, EncodePng(*picture));
            if (!written) {
                Log::Warning("The picture could not be saved: {}", written.error);
                return std::filesystem::path();
            }
            return path;
        },
        {onSuccess.GetOwner(), [onSuccess, onFail](std::optional<std::filesystem::path>& saved) {
             if (saved && !saved->empty()) {
                 State().lastSaved = *saved;
                 onSuccess();
             } else {
                 onFail();
             }
         }});
}

const std::filesystem::path& SaveImageToGallery::LastSaved()
{
    return State().lastSaved;
}

std::string SaveImageToGallery::ForPlayer(const std::filesystem::path& path, const std::filesystem::path& home)
{
    // The comparison is by text alone, without touching the disk. With home "/home/player",
    // "/home/player/Pictures/a.png" becomes "~/Pictures/a.png", while "/mnt/a.png" gives a path
    // that begins with ".." and is returned unchanged. An empty path stays empty.
    const auto inHome = path.lexically_relative(home);
    if (home.empty() || inHome.empty() || *inHome.begin() == "..") {
        return path.string();
    }
    return (std::filesystem::path("~") / inHome).string();
}

std::string SaveImageToGallery::LastSavedForPlayer()
{
    const char* home = std::getenv("HOME");
    return ForPlayer(LastSaved(), home ? home : "");
}

std::filesystem::path SaveImageToGallery::FreePathFor(const std::filesystem::path& folder, std::string_view title)
{
    std::string stem = Files::SafeName(title.substr(0, std::min<std::size_t>(title.size(), 150)));
    // A leading dot would make the file hidden on Unix systems, so ".cat" becomes "picture.cat";
    // an empty stem becomes "picture".
    if (stem.empty() || stem.front() == '.') {
        stem.insert(0, "picture");
    }
    for (int attempt = 1; attempt <= MostNamesTried; ++attempt) {
        const auto name = attempt == 1 ? stem + ".png" : fmt::format("{}-{}.png", stem, attempt);
        const auto path = folder / name;
        std::error_code error;
        // A path that cannot be examined counts as taken. For "Level 5" the order is "Level
        // 5.png", "Level 5-2.png", "Level 5-3.png", and an empty path comes back when every name
        // is used up.
        if (!std::filesystem::exists(path, error) && !error) {
            return path;
        }
    }
    return {};
}

} // namespace velmora
