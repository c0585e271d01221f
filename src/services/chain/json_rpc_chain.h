#pragma once

#include "services/chain/chain.h"

namespace vestiq {

// Makes each call as an eth_call to its endpoint, which alone decides the chain and the network.
class JsonRpcChain final : public IChain {
public:
    Task<std::string> Call(ContractCall call) override;
};

}  // namespace vestiq
