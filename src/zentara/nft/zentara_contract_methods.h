#pragma once

#include <string>
#include <vector>

#include "engine/routines/routine.h"

namespace vestiq {

// Read calls to the partner's NFT contract. A call that fails is made again on the next endpoint, six times in all;
// after that its error text is the result. The caller must make one call at a time.
class ZentaraContractMethods {
public:
    using Texts = std::vector<std::string>;

    Task<std::string> GetAssociationCount(std::string walletAddress);
    Task<std::string> GetAssociationByAddressIndex(std::string walletAddress, std::string index);
    Task<Texts> GetAddressAssociations(std::string walletAddress);
    Task<bool> HasNft(std::string walletAddress, std::string nftId);
    Task<std::string> GetTokenURI(std::string nftId);
    Task<std::string> GetOwnerOfNft(std::string nftId);
    // Throws when the replies are not numbers.
    Task<bool> IsEnoughTimePassedAfterNftBorned(std::string nftId);

private:
    enum class Announce { No, Yes };

    Task<std::string> CallOnce(const char* method, Texts arguments) const;
    Task<std::string> Call(const char* method, Texts arguments, Announce announce = Announce::No);
    bool ShouldTryAgain(const std::string& reply, int& tries);
    void SetRPCIndexToNext();
    std::string Endpoint() const;

    // It stays on the endpoint that last answered.
    size_t rpcIndex = 0;
};

}  // namespace vestiq
