/*
 * Keeps the NFT records current and works out what a finished level earned. A data pass asks for
 * the records' balances one after another; a balance that arrives leads to a request for the
 * reward window, and that answer lets the pass move on. After a level, the selected NFT's balance
 * is fetched again and compared with the stored one. Both uses share the list of open questions,
 * which decides where an answer goes, and results leave as layer events.
 */
#include "zentara/nft/zentara_data_controller.h"

#include <algorithm>

#include "platform_client/tolvar_platform_client.h"
#include "services/settings/settings.h"
#include "zentara/support/extentions.h"
#include "zentara/support/main_thread_dispatcher.h"
#include "zentara/support/zp_logger.h"
#include "zentara/zentara_state.h"

namespace vestiq {
namespace {

constexpr char kWalletAddressKey[] = "key-zentara-wallet-address";
constexpr char kSelectedNftIdKey[] = "key-zentara-selected-nft-id";

constexpr float kRewardDelaySeconds = 5;
// With the poll time below, a pass waits about 500 * 0.01 = 5 seconds in total, however many
// records it has.
constexpr int kPollsPerPass = 500;
constexpr double kPollSeconds = 0.01;

// The flag is set with the value because CheckReward must tell a fetched balance from one that
// never arrived.
void SetBalance(NftData& record, const std::string& balance) {
    record.nftBalance = balance;
    record.balanceFetched = true;
}

}  // namespace

void ZentaraDataController::Init() {
    // ListenToPlatform and the level handler use the dispatcher, so it is fetched first.
    dispatcher = Get<MainThreadDispatcher>();
    KeepSelectionSaved();
    ListenToPlatform();
    LayerEvents().nftDatasRefreshed.Add(this, [this](const NftRecords& records) { StartRoutine(DataPass(records)); });
    LayerEvents().nftSelectionPanelClicked.Add(this, [this] {
        if (!nftDatas.empty()) StartRoutine(DataPass(nftDatas));
    });
    LayerEvents().levelCompleted.Add(this, [this](int) {
        // The selected NFT is looked up when the callback runs, so a selection changed during the
        // delay is the one asked about.
        dispatcher->AddMainThreadCallback(
            [this] { AskBalance(GetWalletData().SelectedNftData()->nftId, Purpose::Reward); }, kRewardDelaySeconds);
    });
}

bool ZentaraDataController::HasWalletAddress() { return Settings().Has(kWalletAddressKey); }

// An id saved as empty counts as no selection, while the wallet check asks only whether its key
// exists.
bool ZentaraDataController::HasSelectedNft() { return !GetSelectedNftId().empty(); }

std::string ZentaraDataController::GetWalletAddress() { return Settings().GetString(kWalletAddressKey); }

std::string ZentaraDataController::GetSelectedNftId() { return Settings().GetString(kSelectedNftIdKey); }

void ZentaraDataController::KeepSelectionSaved() {
    LayerEvents().walletConnectedToPolygon.Add(
        this, [](const auto& address) { Settings().SetString(kWalletAddressKey, address); });
    GetWalletData().propertyChanged.Add(this,
                                        [](const auto& nftId) { Settings().SetString(kSelectedNftIdKey, nftId); });
    LayerEvents().walletDisconnected.Add(this, [](auto&&) {
        Settings().Delete(kWalletAddressKey);
        Settings().Delete(kSelectedNftIdKey);
    });
}

void ZentaraDataController::ListenToPlatform() {
    TolvarPlatformClient& client = GetPlatformClient();
    dispatcher->Relay(client.tokenBalanceRequestResulted, this,
                      std::bind_front(&ZentaraDataController::OnBalance, this));
    dispatcher->Relay(client.rewardingWindowRequestResulted, this,
                      std::bind_front(&ZentaraDataController::OnWindow, this));
}

// The polls are one budget for the whole pass. Answers that come after it still reach their records.
Routine ZentaraDataController::DataPass(NftRecords records) {
    // Answers look up their record in this list, so it must be in place before the first question.
    // The parameter is a copy because the coroutine outlives the event call that started it.
    nftDatas = records;
    int polls = 0;
    for (const NftRecord& record : records) {
        requestCompleted = false;
        AskBalance(record->nftId, Purpose::DataPass);
        // Once the budget is spent, the remaining questions go out without a wait.
        for (; !requestCompleted && polls < kPollsPerPass; ++polls) co_await RealSeconds(kPollSeconds);
        requestCompleted = true;
    }
    if (HasSelectedNft() && !Find(GetSelectedNftId())) LayerEvents().selectedNftGone.Raise();
    LayerEvents().allNftDatasUpdateCompleted.Raise(nftDatas);
}

void ZentaraDataController::AskBalance(const std::string& nftId, Purpose purpose) {
    if (nftId.empty()) return;
    // Queued before the request is made, so that the answer can find it.
    questions.push_back({nftId, purpose});
    GetPlatformClient().GetTokenBalances(GetWalletData().walletAddress, nftId);
}

// The client answers in order, so a result belongs to the oldest question about its NFT. That gets one attempt.
void ZentaraDataController::OnBalance(const std::string& nftId, const std::string& balance, RequestStatus status) {
    auto question = std::ranges::find(questions, nftId, &Question::nftId);
    if (question == questions.end()) return;
    Purpose purpose = question->purpose;
    // Removed before the status is checked, so a failure uses up its question too and cannot claim
    // the next answer for this NFT.
    questions.erase(question);
    if (status != RequestStatus::SuccessCompleted) {
        kLayerLog.LogError("Token Balance Request Failed With Status:{}", NameOf(status));
        return;
    }
    kLayerLog.Log("Token Balance Request Succeeded. qexBalance:{}, nftId:{}", balance, nftId);
    purpose == Purpose::Reward ? CheckReward(nftId, balance) : StoreBalance(nftId, balance);
}

void ZentaraDataController::StoreBalance(const std::string& nftId, const std::string& balance) {
    NftRecord record = Find(nftId);
    if (!record) return;
    SetBalance(*record, Extentions::ZeroIfEmptyOrNull(balance));
    kLayerLog.Log("GetRewardingWindow With Nft Id:{}", nftId);
    GetPlatformClient().GetRewardingWindow(nftId);
}

// A record's first balance is only where counting starts. The list's record may be about to replace the selected one,
// so it learns the balance too.
void ZentaraDataController::CheckReward(const std::string& nftId, const std::string& balance) {
    NftData& selected = *GetWalletData().SelectedNftData();
    auto current = Extentions::Parse<double>(balance);
    if (selected.nftId != nftId || !current) return;
    // A stored 10.5 and a new 12 give 1.5, raised below as "12.00" and "1.50". A stored text that
    // is no number counts as 0.
    double earned = selected.balanceFetched ? *current - Extentions::Parse<double>(selected.nftBalance).value_or(0) : 0;
    SetBalance(selected, balance);
    if (NftRecord listed = Find(nftId)) SetBalance(*listed, balance);
    // A fallen balance is raised as well, with a negative amount, so that views can show the new
    // total.
    if (earned != 0)
        LayerEvents().rewardsForLevelReceived.Raise(fmt::format("{:.2f}", *current), fmt::format("{:.2f}", earned));
}

void ZentaraDataController::OnWindow(const std::string& nftId, int64_t seconds, RequestStatus status) {
    NftRecord record = Find(nftId);
    kLayerLog.Log("RewardingWindowRequestResulted with status:{}, window:{}, nftId:{}", NameOf(status), seconds, nftId);
    if (!record) return;
    // Whole minutes only: 150 seconds give 2, while 59 give 0 and make the NFT not rewardable. A
    // failed request counts as 0 and still ends the wait of the pass.
    record->remainingRewardWindow = status == RequestStatus::SuccessCompleted ? seconds / 60 : 0;
    record->rewardable = record->remainingRewardWindow > 0;
    requestCompleted = true;
    LayerEvents().nftDataUpdated.Raise(record);
}

// Returns null for an NFT that is not in the current list; callers then drop the answer.
NftRecord ZentaraDataController::Find(const std::string& nftId) const {
    auto found = std::ranges::find(nftDatas, nftId, &NftData::nftId);
    return found == nftDatas.end() ? nullptr : *found;
}

}  // namespace vestiq
