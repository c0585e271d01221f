#pragma once

#include "zentara/controller.h"
#include "zentara/nft/zentara_contract_methods.h"
#include "zentara/zentara_events.h"

namespace vestiq {

// Finds a wallet's NFTs in refresh passes, one at a time: when a wallet connects, and after each reward.
class ZentaraCallsController : public IController {
public:
    void Init() override;
    void Dispose() override { CancelProcess(); }

    // Does nothing while a pass is in progress. One that is cancelled, and only waits for its last call, gives way.
    void RefreshNftDatas(const std::string& walletAddress);
    // The call under way finishes; the pass ends at its next check and raises nothing.
    void CancelProcess() { cancellationRequested = true; }

private:
    using Ids = std::vector<std::string>;

    Routine Refresh(std::string walletAddress);
    Routine Pass(std::string walletAddress);
    Task<int> CountNfts(std::string walletAddress);
    Task<Ids> FindUsableIds(std::string walletAddress, int count);
    Task<NftRecord> DownloadRecord(std::string id);
    Routine FindOwner(NftRecord record);
    void HandleCancellation() const;

    ZentaraContractMethods contract;
    RoutineHandle pass;
    bool cancellationRequested = false;
};

}  // namespace vestiq
