#pragma once

#include "framework/state/state_machine.h"
#include "simulation/game_event.h"
#include "simulation/ports/appearances.h"
#include "simulation/records/manager_data_object.h"
#include "simulation/store/business_entity.h"

namespace vestiq {

// Walks from till to till, and carries what fits in the bag to the vault, where it becomes the store's money.
class Manager : public BusinessEntity<ManagerDataObject>,
                public WithAppearance<IManagerAppearance>,
                public IObserver<ManagerState, ManagerEvent> {
public:
    using State = ManagerState;
    using Event = ManagerEvent;
    using Persistence = ManagerPersistence;

    GameEvent boostTriggered;

    State CurrentState() const { return sm->CurrentState(); }
    // The till being visited; 0 on the way back and at the vault.
    int CurrentTill() const { return currentTill; }
    // The money carried.
    double Money() const { return money; }
    // Times each walk and stop of the tour.
    Timer& TourTimer() const { return *GetTimer("manager"); }
    // A manager who is at work already carries on.
    void StartWorking();

    double Capacity() const { return GetCapacity(0) * CapacityMultiplier(); }
    double CapacityMultiplier() const;
    double TillProcessingTime() const { return GetTillProcessingTime(0); }
    double TravelTime() const { return GetTravelTime(0); }
    double TotallingTime() const { return GetTotallingTime(0); }

    // The same `levels` levels from now; the capacity without its boosts.
    double GetCapacity(int levels) const;
    double GetTillProcessingTime(int levels) const { return TimeAhead(data->tillProcessingTime, levels); }
    double GetTravelTime(int levels) const { return TimeAhead(data->travelTime, levels); }
    double GetTotallingTime(int levels) const { return TimeAhead(data->totallingTime, levels); }
    double GetUpgradeCost(int levels) const override;

    Timer& BoostTimer() const { return *GetTimer("boost"); }
    // Shows an advert, whose reward is DoBoost.
    void Boost();
    void DoBoost();
    void ScheduleBoostNotification() const;

    double GetTick(double seconds) const override;
    void Tick(double seconds) override;
    void OnTimerFinished(std::string_view action) override;
    void OnStateChange(State from, State to, Event e) override;
    void OnResetStore() override;
    void Serialize(Persistence& p) const;
    void Deserialize(const Persistence& p);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnUpgradeBought(int newLevel) override;
    bool ShouldStopTimerOnResetStore(const Timer& timer) const override { return &timer != &BoostTimer(); }

    void StartIn(State state);
    std::optional<State> Next(State state) const;
    double TimeAhead(const Function& curve, int levels) const;
    void Begin(double seconds, std::string_view action);
    void CollectFromTill();
    void GoToTill(int index);
    void GoBack();
    void DirectFigure();
    double RoundTrip(int till) const;
    void CollectInBulk(double seconds);

    std::optional<StateMachine<State, Event>> sm;
    Ref<NavigationAgent> directedAgent;
    double money = 0;
    int currentTill = 0;
};

}  // namespace vestiq
