#pragma once

#include <vector>

#include "engine/core/date_time.h"
#include "engine/mesh/mesh.h"
#include "engine/navigation/navigation_agent.h"
#include "engine/scene/templates.h"
#include "simulation/game_event.h"
#include "simulation/ports/appearances.h"

namespace vestiq {

class Figure;
class ItemAppearance;
class StoreAppearance;
class TillAppearance;

// A customer's figure, under a store view. It shows what the simulation decides, but for a thief's arrest, which a tap
// starts.
class CustomerAppearance : public ICustomerAppearance {
public:
    // Each makes a Figure; one is chosen at random.
    std::vector<Template> customerModels;
    // These are added under the figure.
    Template thiefEffect;
    Template bronzeVIPEffect;
    Template silverVIPEffect;
    Template goldVIPEffect;
    // Where a thief can be tapped.
    Bounds thiefTapBox;
    // Each of these makes a ParticleEffect.
    Template servedEffect;
    Template arrestedEffect;
    // Makes a world canvas with a Text.
    Template floatyCanvas;
    GameEvent thiefCaughtEvent;

    Ref<Customer> customer;

    Ref<NavigationAgent> Agent() const override { return agent; }

    void SetDestination(CustomerDestination destination) override;
    void PlaceAt(CustomerDestination destination) override;
    void Browse() override;

    void AddFloatyText(const std::string& text, Vec3 offset) override;
    void PlayServedEffect() override { PlayHere(servedEffect); }

    // What a tap on a thief does, unless the tutorial is not ready for it.
    void Arrest();
    // Pays the reward, once, and whirls the thief away.
    void OnArrested() override;

    // Whether the figure waits in the line of that till, for want of a place in a queue.
    bool IsInLineAt(const TillAppearance& till) const { return inLineAt.Pointer() == &till; }
    // Walks to a place further up the line, unless it is going there already.
    void StepUpTo(Ref<Object> place);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    void BecomeThief();
    void CatchUp();
    void KeepPace();
    SharedMesh Load() const;
    void PlayHere(const Template& effect) const;
    void FinishArrest(double reward);

    void WalkTo(Ref<Object> point);
    void MakeRoomFor(CustomerDestination destination);
    Ref<Object> PointOf(CustomerDestination destination);
    Ref<ItemAppearance> WantedItem() const;
    Ref<Object> QueuePoint();
    Ref<Object> JoinLine(Ref<TillAppearance> till);
    Ref<TillAppearance> TillToWaitBy() const;

    Ref<StoreAppearance> view;
    Ref<NavigationAgent> agent;
    Ref<Figure> figure;
    Ref<TillAppearance> inLineAt;
    Ref<Object> goingTo;
    // The room the figure wants about it, but in a queue.
    float roomy = 0;
    // The game time up to which the figure has walked.
    DateTime walkedUntil;
    bool arrested = false;
};

}  // namespace vestiq
