/*
 * Works through a wallet's NFTs in one routine: the count, the ids that are old enough, each
 * record with its picture, then the owners. Listeners get the finished list in a single event at
 * the end. Trouble travels as exceptions, Cancelled from HandleCancellation and runtime errors
 * from Require, and Refresh catches both. cancellationRequested is the only link between a pass
 * and the code that stops it, so it is checked after the waits.
 */
#include "zentara/nft/zentara_calls_controller.h"

#include "zentara/nft/nft_downloads.h"
#include "zentara/support/extentions.h"
#include "zentara/support/zp_logger.h"
#include "zentara/zentara_state.h"

namespace vestiq {
namespace {

// Not a std::exception, so the handler for failures in Refresh cannot mistake it for one.
struct Cancelled {};

// After its sixth try a contract call gives its error text, which must not be taken for a result.
void Require(bool isResult, const std::string& reply) {
    if (!isResult) throw std::runtime_error(reply);
}

// Digits only: "12" passes, while "", "-1" and an error text do not. Ids stay text, so a long one
// cannot overflow.
bool IsNumber(const std::string& text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

}  // namespace

void ZentaraCallsController::Init() {
    ZentaraEvents& events = LayerEvents();
    events.rewardsForLevelReceived.Add(this, [this](auto&&...) { RefreshNftDatas(GetWalletData().walletAddress); });
    events.walletConnectedToPolygon.Add(this, [this](const std::string& address) { RefreshNftDatas(address); });
    events.walletDisconnected.Add(this, [this](auto&&) { CancelProcess(); });
}

// A disconnection sets the flag, so a connection that follows gets past the first check and
// replaces the old pass. Stop must come before the flag is cleared, or the old pass would take
// itself for a valid one and go on.
void ZentaraCallsController::RefreshNftDatas(const std::string& walletAddress) {
    if (pass.IsRunning() && !cancellationRequested) return;
    pass.Stop();
    cancellationRequested = false;
    pass = StartRoutine(Refresh(walletAddress));
}

// Takes the address by value, because the routine outlives the caller's reference.
Routine ZentaraCallsController::Refresh(std::string walletAddress) {
    co_await NextFrame();
    try {
        co_await Pass(walletAddress);
    } catch (const Cancelled&) {
        kLayerLog.LogWarning("OperationCanceledException:{}", "the refresh was cancelled");
    } catch (const std::exception& failure) {
        kLayerLog.LogWarning("The refresh failed: {}", failure.what());
        // A call under way may fail after the cancellation, and that must stay silent too.
        if (!cancellationRequested) LayerEvents().refreshFailed.Raise();
    }
    kLayerLog.Log("Cancellation disposed");
}

Routine ZentaraCallsController::Pass(std::string walletAddress) {
    int count = co_await CountNfts(walletAddress);
    // For an empty wallet the count event is the only one raised.
    if (count < 1) co_return;
    Ids ids = co_await FindUsableIds(walletAddress, count);
    NftRecords records;
    for (const std::string& id : ids) {
        if (NftRecord record = co_await DownloadRecord(id)) records.push_back(record);
        // Catches a cancellation that came during the downloads, which DownloadRecord does not
        // check for after its first call.
        HandleCancellation();
    }
    // Fills the owner in through the shared pointer. One missing owner throws and fails the whole
    // pass.
    for (const NftRecord& record : records) co_await FindOwner(record);
    // The list may be empty, for instance when every NFT is still too young.
    LayerEvents().nftDatasRefreshed.Raise(records);
}

// A count that arrives after a disconnection is not announced: it would bring the wallet's screens back.
Task<int> ZentaraCallsController::CountNfts(std::string walletAddress) {
    HandleCancellation();
    std::string reply = co_await contract.GetAssociationCount(walletAddress);
    HandleCancellation();
    // Text that is no number becomes -1, so Require throws it as the error, while "0" passes.
    int count = Extentions::Parse<int>(reply).value_or(-1);
    Require(count >= 0, reply);
    LayerEvents().walletNftCountReceived.Raise(count);
    kLayerLog.Log("Wallet:{} Has {} Amount Of NFTs", walletAddress, count);
    co_return count;
}

// Calls run one after another. Each NFT takes one for its id and two for its age, so three NFTs
// need at least nine.
Task<ZentaraCallsController::Ids> ZentaraCallsController::FindUsableIds(std::string walletAddress, int count) {
    Ids ids;
    for (int index = 0; index < count; ++index) {
        std::string id = co_await contract.GetAssociationByAddressIndex(walletAddress, std::to_string(index));
        HandleCancellation();
        Require(IsNumber(id), id);
        if (co_await contract.IsEnoughTimePassedAfterNftBorned(id))
            ids.push_back(id);
        else
            kLayerLog.Log("Not Enough Time Has Passed Since Nft Born. Nft Id:{}", id);
        HandleCancellation();
    }
    co_return ids;
}

Task<NftRecord> ZentaraCallsController::DownloadRecord(std::string id) {
    std::string uri = co_await contract.GetTokenURI(id);
    HandleCancellation();
    kLayerLog.Log("Starting nftData request with tokenUri:{}", uri);
    NftRecord record = co_await DownloadNftMetadata(uri);
    // An error text in place of the address ends here as well, and costs one NFT and not the pass.
    if (!record) {
        kLayerLog.LogWarning("Error while getting the associated nft id:{}, skipping.", id);
        co_return nullptr;
    }
    record->nftId = id;
    kLayerLog.Log("Getting Textures From Remote, Texture URL:{}", record->image);
    record->nftTexture = co_await DownloadPicture(record->image);
    co_return record;
}

Routine ZentaraCallsController::FindOwner(NftRecord record) {
    std::string owner = co_await contract.GetOwnerOfNft(record->nftId);
    HandleCancellation();
    // Tells an address from the error text of a call that used up its tries.
    Require(owner.starts_with("0x"), owner);
    record->ownerAddress = owner;
    kLayerLog.Log("ownerOfNftId:{} is {}", record->nftId, owner);
}

void ZentaraCallsController::HandleCancellation() const {
    if (!cancellationRequested) return;
    kLayerLog.Log("Cancellation requested");
    throw Cancelled();
}

}  // namespace vestiq
