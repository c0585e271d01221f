/*
 * Assembles a customer's figure and hands its appearance component the templates that change it
 * later. Ordinary shoppers are made as whole people, while thieves and VIPs get a costume that
 * redresses the person already there. The templates are made once, in a shared wardrobe, and each
 * new figure copies them from it.
 */
#include "content/store/customer_figures.h"

#include "content/business/business_templates.h"
#include "content/models/effects.h"
#include "content/models/paints.h"
#include "content/models/people.h"
#include "content/store/signs.h"
#include "presentation/figures/customer_appearance.h"

namespace vestiq {
namespace {

// The entrance carpet's top layer lies at 0.015 + 0.016 = 0.031, so a mark at 0.08 is not hidden
// by it.
constexpr float kJustAboveMats = 0.08f;

// Dresses the figure that it is added to, and marks the ground under it.
Template Costume(const Look& look, Color mark, bool sparkles) {
    return [=](Ref<Object> parent) {
        // The parent must already hold a Figure, as the result is used without a check: a costume
        // cannot come before its person.
        Dress(*parent->GetInChildren<Figure>(), look);
        auto aura =
            Effect(parent, "aura", sparkles ? effects::Sparkles(mark) : effects::Ripples(mark), kUp * kJustAboveMats);
        aura->playOnEnable = true;
        return aura->GetObject();
    };
}

Template VIPCostume(VIPRank rank) { return Costume(VIPLook(rank), VIPColor(rank), true); }

struct Wardrobe {
    Wardrobe() {
        for (const Look& look : ShopperLooks()) {
            // This captures the look itself, not a copy, so the list behind ShopperLooks must
            // outlive these templates.
            shoppers.emplace_back([&look](Ref<Object> parent) { return Person(parent, look)->GetObject(); });
        }
    }

    std::vector<Template> shoppers;
    Template thief = Costume(ThiefLook(), paint::red, false);
    Template bronze = VIPCostume(VIPRank::Bronze);
    Template silver = VIPCostume(VIPRank::Silver);
    Template gold = VIPCostume(VIPRank::Gold);
};

}  // namespace

Ref<Object> CustomerFigure(Ref<Object> parent) {
    const auto& wardrobe = Shared<Wardrobe>();
    auto object = Object::Create("customer", parent);
    auto agent = object->Add<NavigationAgent>();
    agent->radius = 0.44f;
    agent->keepRight = 0.75f;
    auto figure = object->Add<CustomerAppearance>();
    figure->customerModels = wardrobe.shoppers;
    // A wrapper around the plain costume, because a thief's object is renamed as well as dressed.
    figure->thiefEffect = [costume = wardrobe.thief](Ref<Object> thief) {
        thief->SetName("thief");
        return costume(thief);
    };
    figure->bronzeVIPEffect = wardrobe.bronze;
    figure->silverVIPEffect = wardrobe.silver;
    figure->goldVIPEffect = wardrobe.gold;
    figure->thiefTapBox = Bounds::Standing({1.7f, 2.2f, 1.7f});
    figure->servedEffect = [](Ref<Object> at) { return Effect(at, "served", effects::Confetti(), kUp)->GetObject(); };
    figure->arrestedEffect = [](Ref<Object> at) { return Effect(at, "arrested", effects::Puff(), kUp)->GetObject(); };
    figure->floatyCanvas = signs::FloatingText;
    figure->thiefCaughtEvent = GetStoreEvents().thiefCaught;
    signs::CustomerBubble(object);
    return object;
}

}  // namespace vestiq
