/*
 * Turns a contract call into one HTTP POST and its answer into text. The arguments and the ABI are
 * dealt with before anything is sent, and faults there are thrown. Whatever goes wrong from the
 * request on comes back as text that starts with "Timeout", "RPC Error" or "Invalid", so the
 * caller has to look at how the result begins.
 */
#include "services/chain/json_rpc_chain.h"

#include <nlohmann/json.hpp>

#include "services/chain/contract_function.h"
#include "services/http/http_call.h"
#include "services/util/hex.h"

namespace vestiq {
namespace {

using nlohmann::json;

constexpr std::chrono::seconds kTimeout(15);
constexpr size_t kMostBytes = 1 << 20;

std::vector<std::string> ArgumentsOf(const ContractCall& call) {
    json arguments = json::parse(call.arguments);
    // The empty JSON string stands for no arguments. An array with anything but strings in it
    // throws.
    return arguments.is_array() ? arguments.get<std::vector<std::string>>() : std::vector<std::string>();
}

HttpRequest RequestFor(const ContractCall& call, const std::string& data) {
    json transaction = {{"to", call.contract}, {"data", "0x" + ToHex(data)}};
    // The inner braces make a JSON array, because the transaction is an object and not a name.
    // "latest" asks for the state at the newest block.
    json body = {{"jsonrpc", "2.0"}, {"id", 1}, {"method", "eth_call"}, {"params", {transaction, "latest"}}};
    return {.method = "POST",
            .url = call.rpcUrl,
            .headers = {"Content-Type: application/json"},
            .body = body.dump(),
            .timeout = kTimeout,
            .mostBytes = kMostBytes};
}

std::string ResultOf(const ContractFunction& function, const std::string& body) {
    // Catches faults in parsing and in decoding alike, so a result that does not match the ABI is
    // reported as an invalid answer.
    try {
        json answer = json::parse(body);
        // Some endpoints send "error": null beside a good result, which counts as no error.
        if (answer.contains("error") && !answer["error"].is_null()) {
            return "RPC Error: " + answer["error"].at("message").get<std::string>();
        }
        std::string digits = answer.at("result");
        auto bytes = digits.starts_with("0x") ? FromHex(digits.substr(2)) : std::nullopt;
        return bytes ? function.Decode(*bytes) : "Invalid answer: the result is not hexadecimal";
    } catch (const std::exception& failure) {
        return std::string("Invalid answer: ") + failure.what();
    }
}

}  // namespace

Task<std::string> JsonRpcChain::Call(ContractCall call) {
    std::vector<std::string> arguments = ArgumentsOf(call);
    ContractFunction function(call.abi, call.method, arguments.size());
    HttpResponse response = co_await Fetch(RequestFor(call, function.Encode(arguments)));
    // Asked first, as a timeout would otherwise be reported as an RPC error.
    if (response.failure == HttpResponse::Failure::Timeout) co_return "Timeout";
    co_return response.Succeeded() ? ResultOf(function, response.body) : "RPC Error: " + response.ErrorText();
}

}  // namespace vestiq
