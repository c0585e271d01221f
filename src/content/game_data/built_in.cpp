/*
 * Holds the game's records in one shared catalogue. Its constructor declares the record classes,
 * loads the documents found among the assets and adds the members that no document has. BuiltIns
 * gives that object to the rest of the game, and RegisterGameData puts the same records on offer
 * as a resource.
 */
#include "content/game_data/built_in.h"

#include "content/game_data/business_looks.h"
#include "content/shop/catalogue.h"
#include "engine/core/assets.h"
#include "engine/core/shared.h"
#include "engine/scene/templates.h"
#include "framework/game_data/game_data.h"
#include "presentation/camera/camera_data_object.h"
#include "presentation/map/map_camera_data_object.h"
#include "simulation/records/boost_data_object.h"
#include "simulation/records/business_data_object.h"
#include "simulation/records/customer_data_object.h"
#include "simulation/records/customers_data_object.h"
#include "simulation/records/item_data_object.h"
#include "simulation/records/manager_data_object.h"
#include "simulation/records/store_balance_data_object.h"
#include "simulation/records/till_data_object.h"
#include "simulation/records/trend_data_object.h"
#include "simulation/records/upgrade_data_object.h"
#include "tutorial_shop/shop/shop_item.h"
#include "tutorial_shop/tutorial/onboarding_data_object.h"

namespace vestiq {
namespace {

// Picks by path prefix, so a new document under gamedata/ is loaded without being listed. The
// views refer to the asset bytes and copy nothing.
std::vector<std::string_view> Documents() {
    std::vector<std::string_view> documents;
    for (const Asset& asset : AllAssets()) {
        if (asset.path.starts_with("gamedata/")) documents.push_back(asset.bytes);
    }
    return documents;
}

struct Catalogue : BuiltInRecords {
    Catalogue() {
        // The classes are declared before Load meets their records, and the dressing comes last
        // because it looks records up by id.
        Declare<BusinessDataObject, LocationDataObject, StoreDataObject, StoreBalanceDataObject>();
        Declare<ItemDataObject, TillDataObject, ManagerDataObject, CustomersDataObject, CustomerDataObject>();
        Declare<TrendDataObject, UpgradeDataObject, BoostDataObject, BoostsData>();
        Declare<CameraDataObject, MapCameraDataObject>();
        Declare<ShopData, ShopItem, IAP, OnboardingDataObject>();
        Load(Documents());
        DressBusiness(*this);
        DressShop(*this);
    }
};

}  // namespace

const BuiltInRecords& BuiltIns() { return Shared<Catalogue>(); }

void RegisterGameData() {
    // The function runs at instantiation, not at registration, and reads the shared records then.
    Resources::Register("gamedata", [](Ref<Object> parent) {
        auto holder = Object::Create("gamedata", parent);
        holder->Add<GameData>()->references = BuiltIns().All();
        return holder;
    });
}

}  // namespace vestiq
