/*
 * Adds to the loaded records what is kept in code: icons, colours, boost texts and shopper
 * timings. DressBusiness looks records up by id and changes them in place, with DressStore copying
 * from the kStores table, DressBoost choosing by boost type and SetHabits writing fixed figures.
 * It has to run after the records are loaded, and once per set, since DressStore appends to lists.
 */
#include "content/game_data/business_looks.h"

#include "simulation/records/boost_data_object.h"
#include "simulation/records/customer_data_object.h"
#include "simulation/records/store_data_object.h"

namespace vestiq {
namespace {

constexpr Color kRed = Color::Hex(0xF2504B);
constexpr Color kOrange = Color::Hex(0xFF8C2E);
constexpr Color kYellow = Color::Hex(0xF7B91E);
constexpr Color kLime = Color::Hex(0x8CC63F);
constexpr Color kGreen = Color::Hex(0x2FB26A);
constexpr Color kTeal = Color::Hex(0x22B8B0);
constexpr Color kBlue = Color::Hex(0x3D9BF5);
constexpr Color kIndigo = Color::Hex(0x5560D8);
constexpr Color kPurple = Color::Hex(0x9B6BF2);
constexpr Color kPink = Color::Hex(0xF571B0);
constexpr Color kBrown = Color::Hex(0xA9683A);
constexpr Color kLocked = Color::Hex(0xE2DCF5);

// One row of the store table. `id` must match a store record, and `goods` has one entry for each
// till; a shorter list still compiles and leaves entries with a null sprite.
struct StoreLook {
    struct Good {
        const char* sprite;
        Color color;
    };

    const char* id;
    const char* icon;
    Good goods[kTillsPerStore];
};

// Within a store no two goods share a colour, since a queue's colour says what its till sells.
// clang-format off
constexpr StoreLook kStores[] = {
    {"greengrocer", "🍎", {{"🍎", kRed}, {"🍌", kYellow}, {"🥕", kOrange}, {"🍇", kPurple},
                           {"🍐", kLime}, {"🍆", kIndigo}, {"🍉", kGreen}, {"🍍", kBrown}}},
    {"bakery", "🥐", {{"🍞", kOrange}, {"🥖", kYellow}, {"🥐", kTeal}, {"🥨", kBrown},
                      {"🍪", kBlue}, {"🍩", kPink}, {"🧁", kPurple}, {"🎂", kRed}}},
    {"ice-cream-parlour", "🍦", {{"🍦", kYellow}, {"🍭", kPurple}, {"🍧", kBlue}, {"🥤", kRed},
                                 {"🥥", kBrown}, {"🧇", kOrange}, {"🍮", kTeal}, {"🍨", kPink}}},
    {"beach-shop", "🏖️", {{"🐚", kPink}, {"🪣", kBlue}, {"🏐", kYellow}, {"👒", kLime},
                          {"🕶️", kIndigo}, {"🪁", kRed}, {"⛱️", kOrange}, {"⛵", kTeal}}},
    {"alpine-deli", "🧀", {{"🌰", kBrown}, {"🍄", kRed}, {"🥛", kBlue}, {"🧀", kYellow},
                           {"🍯", kOrange}, {"🍫", kPurple}, {"🥧", kTeal}, {"🫕", kGreen}}},
    {"ski-shop", "🎿", {{"🧦", kPurple}, {"🧤", kGreen}, {"🧣", kRed}, {"🥽", kTeal},
                        {"🥾", kBrown}, {"⛸️", kPink}, {"🛷", kOrange}, {"🎿", kBlue}}},
    {"toy-store", "🧸", {{"🎈", kRed}, {"🎲", kPurple}, {"🪀", kGreen}, {"🧩", kLime},
                         {"🧸", kBrown}, {"🚂", kYellow}, {"🚀", kPink}, {"🤖", kBlue}}},
    {"gadget-store", "🎧", {{"🔋", kLime}, {"💡", kYellow}, {"🎧", kPink}, {"⌚", kOrange},
                            {"📷", kTeal}, {"🎮", kPurple}, {"📱", kBlue}, {"💻", kIndigo}}},
};
// clang-format on

void DressStore(StoreDataObject& store, const StoreLook& look) {
    store.icon = look.icon;
    store.lockedColor = kLocked;
    // Sprite and colour are pushed together, so the same index in both lists is the same good: for
    // the bakery, index 1 is 🥖 in yellow.
    for (const auto& good : look.goods) {
        store.itemSprites.emplace_back(good.sprite);
        store.itemColors.push_back(good.color);
    }
    store.customerItemSprites = store.itemSprites;
}

void DressBoost(BoostDataObject& boost) {
    struct Look {
        const char* sprite;
        const char* what;
    };
    static constexpr Look kByType[] = {{"💼", "manager capacity"}, {"💰", "revenue"}, {"📣", "customers"}};
    // The numeric boost type is the index, so the rows must keep the enum's order: 0, 1 and 2 have
    // a row, and a new type needs one.
    const Look& look = kByType[static_cast<int>(boost.boostType)];
    boost.sprite = look.sprite;
    // {0} stays in the text as a placeholder. With type 1, a value of 1.5 gives "+{0}% revenue in
    // every store" and 2 gives "x{0} revenue in every store".
    boost.description = std::string(boost.value < 2 ? "+{0}% " : "x{0} ") + look.what + " in every store";
}

void SetHabits(CustomerDataObject& shopper) {
    // These assignments replace whatever a document set. VIPs browse for twice as long, 5 against
    // 2.5, and findTillPeriod is the one figure without a variance.
    shopper.speed = 3;
    shopper.speedVariance = 0.1f;
    shopper.browsingTime = 2.5f;
    shopper.browsingTimeVariance = 0.5f;
    shopper.vipBrowsingTime = 5;
    shopper.vipBrowsingTimeVariance = 0.2f;
    shopper.idleBrowsingTime = 0.9;
    shopper.idleBrowsingTimeVariance = 0.4f;
    shopper.itemPickupTime = 0.8;
    shopper.itemPickupTimeVariance = 0.25f;
    shopper.findTillPeriod = 0.75;
    shopper.waitTime = 6;
    shopper.waitTimeVariance = 0.3f;
}

}  // namespace

void DressBusiness(BuiltInRecords& records) {
    for (const StoreLook& look : kStores) DressStore(*records.Get<StoreDataObject>(look.id), look);
    for (const auto& boost : records.AllOf<BoostDataObject>()) DressBoost(*records.Get<BoostDataObject>(boost.Id()));
    SetHabits(*records.Get<CustomerDataObject>("shopper"));
}

}  // namespace vestiq
