#pragma once

#include "zentara/controller.h"
#include "zentara/zentara_events.h"

namespace vestiq {

enum class RequestStatus;
class MainThreadDispatcher;

// Saves the wallet and the selection, fetches each NFT's balance and reward window, and turns levels into rewards.
class ZentaraDataController : public IController {
public:
    void Init() override;

    static bool HasWalletAddress();
    static bool HasSelectedNft();
    static std::string GetWalletAddress();
    static std::string GetSelectedNftId();

private:
    enum class Purpose { DataPass, Reward };

    // A balance that was asked for and has not been answered.
    struct Question {
        std::string nftId;
        Purpose purpose;
    };

    void KeepSelectionSaved();
    void ListenToPlatform();
    Routine DataPass(NftRecords records);
    void AskBalance(const std::string& nftId, Purpose purpose);
    void OnBalance(const std::string& nftId, const std::string& balance, RequestStatus status);
    void StoreBalance(const std::string& nftId, const std::string& balance);
    void CheckReward(const std::string& nftId, const std::string& balance);
    void OnWindow(const std::string& nftId, int64_t seconds, RequestStatus status);
    NftRecord Find(const std::string& nftId) const;

    Ref<MainThreadDispatcher> dispatcher;
    NftRecords nftDatas;
    std::vector<Question> questions;
    bool requestCompleted = true;
};

}  // namespace vestiq
