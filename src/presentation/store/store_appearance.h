#pragma once

#include <vector>

#include "engine/navigation/navigation_agent.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_effect.h"
#include "engine/scene/templates.h"
#include "engine/ui/controls/pointer_handler.h"
#include "engine/ui/text/text.h"
#include "simulation/ports/appearances.h"
#include "simulation/ports/onboarding_event.h"
#include "simulation/records/store_data_object.h"

namespace vestiq {

class ItemAppearance;
class SecurityGuard;
class Store;
class TillAppearance;
class Timer;
class UI;

// One store of the loaded location. It binds itself, and the views under it, to the simulation.
class StoreAppearance : public IStoreAppearance {
public:
    // Where a timed bonus is offered, and counted down while it runs.
    struct Stand {
        Ref<Object> button;
        Ref<PointerTrigger> trigger;
        Ref<Text> text;
        // These are tinted: the renderer's second material, and the sign under it.
        Ref<MeshRenderer> renderer;
        Ref<Graphic> sign;
        Color interactable;
        Color notInteractable;
        Ref<ParticleEffect> startEffect;
        Ref<ParticleEffect> active;
    };

    Record<StoreDataObject> storeData;
    float tapTimeout = 0.35f;
    Ref<Object> customerSpawn;
    // A tap on it brings the next customer at once.
    Ref<MeshRenderer> entrance;
    Ref<Object> exit;
    Stand boost;
    Stand marketing;
    Ref<Object> initialCameraPosition;
    Ref<NavigationAgent> managerAgent;
    Ref<SecurityGuard> guard;
    // Shown while there is a thief, and what they stand in for.
    std::vector<Ref<Object>> alarmsOn;
    std::vector<Ref<Object>> alarmsOff;
    // Makes an object with a CustomerAppearance.
    Template figureTemplate;

    Ref<Store> GetStore() const { return store; }
    // Both are known from when the view is created.
    const std::vector<Ref<ItemAppearance>>& Items() const { return items; }
    const std::vector<Ref<TillAppearance>>& Tills() const { return tills; }
    Ref<Object> BoostButton() const { return boost.button; }
    Ref<Object> MarketingButton() const { return marketing.button; }

    bool Started() const override { return started; }
    Ref<ICustomerAppearance> CreateFigure(Ref<Customer> customer) override;
    Ref<Object> InitialCameraPosition() const override { return initialCameraPosition; }

    Vec3 TillPosition(int index) const override;
    Vec3 ManagerInitialPosition() const override { return managerInitialPosition; }
    Ref<NavigationAgent> ManagerAgent() const override { return managerAgent; }

    void OnThiefCreated() override { SetAlarm(true); }
    void OnThiefDead() override;
    void OnMarketingTrigger() override { marketing.startEffect->Play(); }
    void OnBoostTriggered() override { boost.startEffect->Play(); }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    void BindViews();
    void BindStand(const Stand& stand, bool (UI::*open)(), OnboardingEvent opened);
    void RevealStands() const;
    void ShowStand(const Stand& stand, const Timer& timer, std::string_view offer) const;
    void TapEntrance();
    void SetAlarm(bool on);

    Ref<Store> store;
    std::vector<Ref<ItemAppearance>> items;
    std::vector<Ref<TillAppearance>> tills;
    Vec3 managerInitialPosition;
    bool started = false;
};

}  // namespace vestiq
