/*
 * Wraps OpenSSL's digests and random bytes, and turns the results into hexadecimal text. Hashing
 * feeds bytes through a Hasher, in one piece or block by block, while tokens and GUIDs start from
 * RandomBytes. Library failures pass through Check and surface as exceptions.
 */
#include "platform/Digest.h"

#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <array>
#include <fstream>
#include <memory>
#include <vector>

namespace velmora::Digest {
namespace {

using Bytes = std::vector<unsigned char>;

void Check(bool worked)
{
    if (!worked) {
        throw std::runtime_error("The cryptography library failed");
    }
}

std::string Hex(const Bytes& bytes)
{
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

Bytes RandomBytes(int count)
{
    Bytes bytes(count);
    Check(RAND_bytes(bytes.data(), count) == 1);
    return bytes;
}

// Good for one digest: once Finish has run, the context takes no more bytes.
class Hasher {
public:
    explicit Hasher(const EVP_MD* kind) { Check(context && EVP_DigestInit_ex(context.get(), kind, nullptr)); }

    Hasher& Add(std::string_view bytes)
    {
        Check(EVP_DigestUpdate(context.get(), bytes.data(), bytes.size()));
        return *this;
    }

    std::string Finish()
    {
        Bytes digest(EVP_MD_CTX_get_size(context.get()));
        Check(EVP_DigestFinal_ex(context.get(), digest.data(), nullptr));
        return Hex(digest);
    }

private:
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context{EVP_MD_CTX_new(), EVP_MD_CTX_free};
};

} // namespace

std::string Md5(std::string_view bytes)
{
    return Hasher(EVP_md5()).Add(bytes).Finish();
}

std::optional<std::string> Md5OfFile(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    Hasher hasher(EVP_md5());
    std::array<char, 16384> block;
    while (file) {
        file.read(block.data(), block.size());
        // The last read usually comes up short and sets the fail bit, but gcount still tells how
        // many bytes arrived, so they are hashed before the loop ends.
        hasher.Add({block.data(), static_cast<std::size_t>(file.gcount())});
    }
    // A file that did not open never reaches eof and gives nothing. An empty one does, and gives
    // the digest of no bytes.
    return file.eof() && !file.bad() ? std::optional(hasher.Finish()) : std::nullopt;
}

std::string Sha256(std::string_view bytes)
{
    return Hasher(EVP_sha256()).Add(bytes).Finish();
}

std::string HmacSha256(std::string_view key, std::string_view bytes)
{
    Bytes digest(EVP_MD_get_size(EVP_sha256()));
    Check(HMAC(EVP_sha256(), key.empty() ? "" : key.data(), static_cast<int>(key.size()),
               reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest.data(), nullptr));
    return Hex(digest);
}

bool SecretsEqual(std::string_view a, std::string_view b)
{
    // The sizes must match first, because CRYPTO_memcmp reads a.size() bytes from both.
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

std::string RandomToken(int byteCount)
{
    return Hex(RandomBytes(byteCount));
}

std::string NewGuid()
{
    // The version (4, random) and the variant of RFC 4122.
    auto bytes = RandomBytes(16);
    // Keeps the low four bits and sets the high ones to 4, so 0xff becomes 0x4f.
    bytes[6] = (bytes[6] & 0x0f) | 0x40;
    bytes[8] = (bytes[8] & 0x3f) | 0x80;
    // Inserting from the back keeps the earlier offsets valid in the 32 digits.
    return Hex(bytes).insert(20, "-").insert(16, "-").insert(12, "-").insert(8, "-");
}

} // namespace velmora::Digest
