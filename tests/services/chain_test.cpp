/*
 * Checks how contract calls are turned into bytes and how the bytes of a reply are read back,
 * first on ContractFunction alone and then through JsonRpcChain against a sandboxed endpoint. The
 * direct tests feed in arguments and results that do not fit and expect an AbiError. The ChainTest
 * ones mint tokens in the sandbox, read them back by way of the fixture's Call, and then break the
 * endpoint to see that a failure comes back as text and not as an exception.
 */
#include "engine/core/assets.h"
#include "services/chain/contract_function.h"
#include "services/chain/json_rpc_chain.h"
#include "services/util/hex.h"
#include "support/network_test.h"

namespace vestiq {
namespace {

using testing::StartsWith;

// Also expected back from ownerOf letter for letter, so the mix of upper and lower case matters.
const std::string kOwner = "0xfB6916095ca1df60bB79Ce92cE3Ea74c37c5d359";
// This is 2^256 - 1, the most a uint256 holds. One more digit on the end makes it too large.
const std::string kLargestId = "115792089237316195423570985008687907853269984665640564039457584007913129639935";

std::string Abi() { return std::string(ReadAsset("partner/nft_abi.json")); }

// Pads hex digits on the left to 64 and gives the 32 bytes they stand for: "20" becomes 31 zero
// bytes and then 0x20. More than 64 digits would make the count of zeros wrap around.
std::string Word(const std::string& digits) { return *FromHex(std::string(64 - digits.size(), '0') + digits); }

TEST(ContractFunction, RefusesArgumentsThatDoNotFit) {
    ContractFunction function(Abi(), "getAssociationByAddressIndex", 2);
    for (const std::string& index : {std::string(), std::string("-1"), std::string("0x10"), kLargestId + "0"}) {
        EXPECT_THROW(function.Encode({kOwner, index}), AbiError) << index;
    }
    // Two bytes where an address needs twenty.
    EXPECT_THROW(function.Encode({"0x1234", "1"}), AbiError);
    EXPECT_THROW(ContractFunction(Abi(), "burn", 1), AbiError);
    // Valid JSON, and even an array, but its entry is a number and not the description of a
    // function.
    EXPECT_THROW(ContractFunction("[7]", "burn", 1), AbiError);
}

TEST(ContractFunction, RefusesResultsThatPointOutsideThemselves) {
    const std::string huge(64, 'f');
    for (const char* name : {"tokenURI", "getAddressAssociations"}) {
        // A string or an array is returned as an offset, then a length, then the contents. These
        // cases are: nothing at all, an offset with no length behind it, an offset far outside,
        // two lengths far too great, and a length of 33 (hex 21) with a single word of 32 bytes
        // following.
        for (const std::string& bytes : {std::string(), Word("20"), Word(huge) + Word("1"), Word("20") + Word(huge),
                                         Word("20") + Word("ffffffff"), Word("20") + Word("21") + Word("0")}) {
            EXPECT_THROW(ContractFunction(Abi(), name, 1).Decode(bytes), AbiError) << name << " " << ToHex(bytes);
        }
    }
    // An address fills only the low 20 bytes of its word, so a word with the upper 12 set is not
    // one.
    EXPECT_THROW(ContractFunction(Abi(), "ownerOf", 1).Decode(Word(huge)), AbiError);
}

class ChainTest : public NetworkTest {
protected:
    ChainTest() : NetworkTest({"chain"}) {}

    std::string Call(const std::string& method, const Json& arguments) {
        return Finish(chain.Call({.contract = sandbox.Config()["nftContract"],
                                  .abi = Abi(),
                                  .method = method,
                                  .arguments = arguments.dump(),
                                  .rpcUrl = sandbox.Url("/chain/0")}));
    }

    JsonRpcChain chain;
};

TEST_F(ChainTest, ReadsEveryFunctionOfARealContractExactly) {
    // Longer than one 32-byte word, and the é takes two bytes in UTF-8, so a length counted in
    // letters would cut the end off.
    const std::string uri = "https://example.invalid/a/path/that/is/longer/than/one/word/é.json";
    sandbox.Call("chain.mint", kOwner, "10", "short");
    sandbox.Call("chain.mint", kOwner, kLargestId, uri, 1234);

    EXPECT_EQ(Call("gameplayLock", ""), "3600");
    EXPECT_EQ(Call("getAssociationCount", {kOwner}), "2");
    // The index counts from zero, so 1 is the second token minted.
    EXPECT_EQ(Call("getAssociationByAddressIndex", Json::array({kOwner, "1"})), kLargestId);
    EXPECT_EQ(Call("getAddressAssociations", {kOwner}), "[\"10\",\"" + kLargestId + "\"]");
    EXPECT_EQ(Call("tokenURI", {kLargestId}), uri);
    // Read as decimal in spite of the leading zero: token 10, not 8.
    EXPECT_EQ(Call("ownerOf", {"010"}), kOwner);
    EXPECT_EQ(Call("items", {kLargestId}),
              R"({"dob":"1234","summonCount":"0","lastSummoned":"0","summonedFrom":"0","summoned":"false"})");
}

TEST_F(ChainTest, TurnsEveryFailureOfTheEndpointIntoAnErrorText) {
    EXPECT_THAT(Call("ownerOf", {"999"}), testing::AllOf(StartsWith("RPC Error"), testing::HasSubstr("no such token")));
    // A request that brings no usable answer is an "RPC Error"; a reply that arrives but cannot be
    // read is "Invalid".
    const std::pair<Json, const char*> failures[] = {
        {{{"status", 503}}, "RPC Error"},
        {{{"drop", true}}, "RPC Error"},
        {{{"half", true}}, "Invalid"},
        {{{"body", R"({"result":"0x"})"}}, "Invalid"},
        {{{"body", R"({"result":"0xzz"})"}}, "Invalid"},
        {{{"body", R"({"result":7})"}}, "Invalid"},
    };
    for (const auto& [failure, beginning] : failures) {
        sandbox.Restore();
        sandbox.Override("/chain", failure);
        EXPECT_THAT(Call("gameplayLock", ""), StartsWith(beginning)) << failure;
    }
}

}  // namespace
}  // namespace vestiq
