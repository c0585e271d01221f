/*
 * Turns a token's metadata document into an NftRecord and an image address into a Bitmap. Both go
 * through Download with their own byte limit, and the body is then parsed or decoded. A failed
 * request or unusable content ends as null and one line in the log. Within a JSON object, missing
 * or oddly typed fields become empty text and do not spoil the record.
 */
#include "zentara/nft/nft_downloads.h"

#include <nlohmann/json.hpp>
#include <strings.h>

#include "engine/core/log.h"
#include "engine/render/bitmap.h"
#include "services/http/http_call.h"
#include "services/util/worker.h"

namespace vestiq {
namespace {

using nlohmann::json;

constexpr size_t kMostMetadataBytes = 256 << 10;
// 8 << 20 is 8,388,608 bytes, and the limit above is 262,144.
constexpr size_t kMostPictureBytes = 8 << 20;
// The byte limit says little about the size after decoding: at four bytes a pixel, 2048 by 2048
// takes 16 MiB.
constexpr int kLongestPictureSide = 2048;

// Names match in any case.
const json* Member(const json& object, const char* name) {
    // Lets callers pass any value, such as an attribute that is plain text, and get null.
    if (!object.is_object()) return nullptr;
    for (const auto& [key, value] : object.items()) {
        if (strcasecmp(key.c_str(), name) == 0) return &value;
    }
    return nullptr;
}

// Numbers and booleans become their JSON text, so 7 gives "7". Strings skip dump, which would
// leave the quotes on.
std::string TextOf(const json& object, const char* name) {
    const json* value = Member(object, name);
    if (!value || value->is_structured() || value->is_null()) return "";
    return value->is_string() ? value->get<std::string>() : value->dump();
}

Task<HttpResponse> Download(std::string url, size_t mostBytes) {
    return Fetch(
        {.url = std::move(url), .timeout = std::chrono::seconds(20), .mostBytes = mostBytes, .httpsOnly = true});
}

// A stranger's address must not be able to forge lines of the log.
std::string Describe(const std::string& failure, std::string url) {
    // iscntrl is undefined for negative values, which a plain char can hold for bytes above 127.
    std::erase_if(url, [](unsigned char letter) { return std::iscntrl(letter); });
    return fmt::format("{}, URL:{:.500}", failure, url);
}

// Runs on a thread of its own, so it must touch nothing but its argument.
std::shared_ptr<const Bitmap> Decode(const std::string& bytes) {
    auto picture = Bitmap::Decode(bytes, kLongestPictureSide);
    return picture ? std::make_shared<Bitmap>(std::move(*picture)) : nullptr;
}

}  // namespace

NftRecord ParseNftMetadata(std::string_view document) {
    // With exceptions off, broken text gives a discarded value, which the object check below turns
    // into null.
    json metadata = json::parse(document, nullptr, false);
    if (!metadata.is_object()) return nullptr;
    auto record = std::make_shared<NftData>(NftData{.name = TextOf(metadata, "name"),
                                                    .description = TextOf(metadata, "description"),
                                                    .image = TextOf(metadata, "image")});
    if (const json* attributes = Member(metadata, "attributes"); attributes && attributes->is_array()) {
        // An entry that is not an object still adds a pair of empty texts.
        for (const json& one : *attributes)
            record->attributes.push_back({TextOf(one, "trait_type"), TextOf(one, "value")});
    }
    return record;
}

Task<NftRecord> DownloadNftMetadata(std::string uri) {
    HttpResponse response = co_await Download(uri, kMostMetadataBytes);
    NftRecord record = response.Succeeded() ? ParseNftMetadata(response.body) : nullptr;
    if (!record) Log::Error("{}", Describe(response.Succeeded() ? "not a JSON object" : response.ErrorText(), uri));
    co_return record;
}

Task<std::shared_ptr<const Bitmap>> DownloadPicture(std::string url, std::string complaint) {
    HttpResponse response = co_await Download(url, kMostPictureBytes);
    std::shared_ptr<const Bitmap> picture;
    // async keeps the decoding off the waiting thread. The body is moved away, but the log line
    // below reads only the status and error text.
    if (response.Succeeded())
        picture = co_await ResultOf(std::async(std::launch::async, Decode, std::move(response.body)));
    if (!picture)
        Log::Info("{}{}", complaint,
                  Describe(response.Succeeded() ? "not a usable picture" : response.ErrorText(), url));
    co_return picture;
}

}  // namespace vestiq
