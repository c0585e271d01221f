#pragma once

#include <string>

#include "engine/routines/routine.h"

namespace vestiq {

struct ContractCall {
    std::string chain;
    std::string network;
    std::string contract;
    std::string abi;
    std::string method;
    // The JSON text of an array of strings or, when there are none, of an empty string.
    std::string arguments;
    std::string rpcUrl;
};

// Read-only calls to a contract on an EVM chain.
class IChain {
public:
    virtual ~IChain() = default;

    // The result as text. When the endpoint fails, the text begins "Timeout", "RPC Error" or "Invalid" instead.
    // Throws when the call does not match the ABI.
    virtual Task<std::string> Call(ContractCall call) = 0;
};

}  // namespace vestiq
