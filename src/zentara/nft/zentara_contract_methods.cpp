/*
 * Calls the NFT contract by method name, with text going in and text coming back. Call repeats a
 * failed request through ShouldTryAgain, which also moves rpcIndex to the next endpoint. The index
 * is kept between calls, so a new call starts at the endpoint where the last one ended. When the
 * tries run out the error text itself is returned, and callers must tell it from a result.
 */
#include "zentara/nft/zentara_contract_methods.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include <boost/algorithm/string/split.hpp>
#include <nlohmann/json.hpp>

#include "engine/core/assets.h"
#include "engine/core/clock.h"
#include "engine/core/services.h"
#include "platform_client/tolvar_platform_utils.h"
#include "services/chain/json_rpc_chain.h"
#include "services/configuration/configuration.h"
#include "zentara/support/extentions.h"
#include "zentara/support/zp_logger.h"

namespace vestiq {
namespace {

// Counts the first try, so the endpoint changes at most five times in a call. Two endpoints are
// used as 0, 1, 0, 1, 0, 1.
constexpr int kMaxTryCount = 6;
constexpr const char* kErrorLogs[] = {"Error", "Timeout", "Invalid", "Fatal", "RPC Error"};

// Looks for the words anywhere in the reply and minds their case: "RPC Timeout" matches, "timeout"
// does not.
bool AnyError(const std::string& reply) {
    return std::ranges::any_of(kErrorLogs, [&](const char* word) { return reply.find(word) != std::string::npos; });
}

// The setting is a file path that replaces the bundled asset. A file that cannot be opened gives
// empty text.
std::string ReadAbi() {
    if (GetConfiguration().nftAbi.empty()) return std::string(ReadAsset("partner/nft_abi.json"));
    std::ostringstream text;
    text << std::ifstream(GetConfiguration().nftAbi).rdbuf();
    return text.str();
}

// Also stops an error text left over from the last try, by throwing it to the caller.
int64_t WholeNumber(const std::string& reply) {
    if (auto number = Extentions::Parse<int64_t>(reply)) return *number;
    throw std::runtime_error("not a whole number: " + reply);
}

int64_t DateOfBirth(const std::string& itemReply) {
    nlohmann::json item = nlohmann::json::parse(itemReply);
    for (const auto& [name, value] : item.items()) {
        // The value has to be a JSON string, as in {"dob": "940000"}; the conversion throws for a
        // bare number.
        if (strcasecmp(name.c_str(), "dob") == 0) return WholeNumber(value);
    }
    throw std::runtime_error("the item has no date of birth");
}

}  // namespace

Task<std::string> ZentaraContractMethods::GetAssociationCount(std::string walletAddress) {
    return Call("getAssociationCount", {std::move(walletAddress)}, Announce::Yes);
}

Task<std::string> ZentaraContractMethods::GetAssociationByAddressIndex(std::string walletAddress, std::string index) {
    return Call("getAssociationByAddressIndex", {std::move(walletAddress), std::move(index)}, Announce::Yes);
}

Task<ZentaraContractMethods::Texts> ZentaraContractMethods::GetAddressAssociations(std::string walletAddress) {
    std::string reply = co_await Call("getAddressAssociations", {walletAddress}, Announce::Yes);
    // Strips the JSON list down to its ids: ["12","15"] becomes 12,15 and then two texts. An empty
    // list gives one empty text, because split returns at least one part.
    std::erase_if(reply, [](char letter) { return letter == '"' || letter == '[' || letter == ']'; });
    Texts ids;
    co_return boost::split(ids, reply, [](char letter) { return letter == ','; });
}

Task<bool> ZentaraContractMethods::HasNft(std::string walletAddress, std::string nftId) {
    // Compares whole ids, so "1" is not found in a list that holds just "12".
    co_return std::ranges::count(co_await GetAddressAssociations(walletAddress), nftId) > 0;
}

Task<std::string> ZentaraContractMethods::GetTokenURI(std::string nftId) {
    return Call("tokenURI", {std::move(nftId)});
}

Task<std::string> ZentaraContractMethods::GetOwnerOfNft(std::string nftId) {
    return Call("ownerOf", {std::move(nftId)});
}

// The two calls share their six tries. The date of birth is taken as milliseconds: the contract decides its unit.
Task<bool> ZentaraContractMethods::IsEnoughTimePassedAfterNftBorned(std::string nftId) {
    for (int tries = 1;;) {
        std::string lockReply = co_await CallOnce("gameplayLock", {});
        // Starts over from the lock, even when it was the item that failed. A false result means a
        // good reply or no tries left, and in the latter case the parsing below throws.
        if (ShouldTryAgain(lockReply, tries)) continue;
        auto lockSeconds = static_cast<double>(WholeNumber(lockReply));
        std::string item = co_await CallOnce("items", {nftId});
        if (ShouldTryAgain(item, tries)) continue;
        int64_t dateOfBirth = DateOfBirth(item);
        // Moves the present back by the lock and compares. With a lock of 60 and a time of
        // 1,000,000 the limit is 940,000: a birth at 940,000 is old enough, one at 950,000 is not.
        co_return TolvarPlatformUtils::ToUnixTimeMilliseconds(AddSeconds(UtcNow(), -lockSeconds)) >= dateOfBirth;
    }
}

Task<std::string> ZentaraContractMethods::CallOnce(const char* method, Texts arguments) const {
    // No arguments are written as a pair of quotes, not as an empty list. Otherwise the text is a
    // JSON list such as ["12"].
    std::string argumentText = arguments.empty() ? "\"\"" : nlohmann::json(arguments).dump();
    return Services::GetOr<IChain, JsonRpcChain>().Call(
        {"polygon", "mainnet", GetConfiguration().nftContract, ReadAbi(), method, argumentText, Endpoint()});
}

Task<std::string> ZentaraContractMethods::Call(const char* method, Texts arguments, Announce announce) {
    for (int tries = 1;;) {
        if (announce == Announce::Yes) kLayerLog.Log("Trying rpc:{}", Endpoint());
        // The arguments are copied for each try, so that the next one still has them.
        std::string reply = co_await CallOnce(method, arguments);
        if (!ShouldTryAgain(reply, tries)) co_return reply;
    }
}

// True means that the failure has been counted and the endpoint moved, so the caller only has to
// loop. A sixth error returns false and leaves the endpoint where it is.
bool ZentaraContractMethods::ShouldTryAgain(const std::string& reply, int& tries) {
    if (!AnyError(reply) || tries == kMaxTryCount) return false;
    ++tries;
    SetRPCIndexToNext();
    return true;
}

void ZentaraContractMethods::SetRPCIndexToNext() {
    // With three endpoints, 2 is followed by 0. With none the index stays 0, and Endpoint gives
    // empty text before at could throw.
    if (++rpcIndex >= GetConfiguration().rpcUrls.size()) rpcIndex = 0;
    kLayerLog.Log("RPC Set To Index:{}, RPC:{}", rpcIndex, Endpoint());
}

std::string ZentaraContractMethods::Endpoint() const {
    const auto& endpoints = GetConfiguration().rpcUrls;
    return endpoints.empty() ? "" : endpoints.at(rpcIndex);
}

}  // namespace vestiq
