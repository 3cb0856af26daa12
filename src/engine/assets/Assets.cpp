/*
 * Reads shipped files and turns them into text, JSON or textures. Each step gives an empty
 * optional on failure, which `Expect` turns into an `AssetError` that names the file and the
 * problem.
 */
#include "engine/assets/Assets.h"

#include "engine/assets/Json.h"
#include "platform/Bitmap.h"
#include "platform/Device.h"
#include "platform/Files.h"

namespace velmora {

namespace {

template <class T>
T Expect(std::optional<T> value, std::string_view name, const char* problem)
{
    if (!value) {
        throw AssetError("The asset " + Assets::Path(name).string() + " " + problem);
    }
    return std::move(*value);
}

} // namespace

std::filesystem::path Assets::Path(std::string_view name)
{
    // `name` has to be relative: joining an absolute path would drop the assets folder.
    return Device::Current().AssetsFolder() / name;
}

bool Assets::Exists(std::string_view name)
{
    return Files::Exists(Path(name));
}

std::string Assets::ReadFile(std::string_view name)
{
    return Expect(Files::Read(Path(name)), name, "cannot be read");
}

Json Assets::ReadJson(std::string_view name)
{
    return Expect(Json::Parse(ReadFile(name)), name, "is not JSON");
}

TexturePtr Assets::LoadTexture(std::string_view name, TextureOptions options)
{
    return Texture::FromBitmap(Expect(DecodeImage(ReadFile(name)), name, "is not a picture"), options);
}

TexturePtr Assets::LoadTextureOnFirstUse(std::string_view name, TextureOptions options)
{
    auto bytes = ReadFile(name);
    // The size is read before the bytes move into the function below, which keeps them for
    // decoding later. A file without a readable picture header therefore still fails at once.
    const auto size = Expect(ReadImageSize(bytes), name, "is not a picture");
    return Texture::OnFirstUse(
        {size.width, size.height}, [bytes = std::move(bytes)] { return DecodeImage(bytes); }, options);
}

} // namespace velmora
