/*
 * Runs the manager's tour: to till 0, on to further tills while the bag has room, back, and a stop
 * to total the money. One timer times each stretch; its action name leads through OnTimerFinished
 * to an event, Next picks the state, and OnStateChange starts the timer again. The figure on
 * screen only follows this, at the speed that makes it arrive as the timer ends. Long spans skip
 * whole tours: GetTick sizes the step and CollectInBulk moves the loads.
 */
#include "simulation/store/manager.h"

#include <cmath>

#include "engine/navigation/navigation_agent.h"
#include "simulation/business.h"
#include "simulation/ports/advertising.h"
#include "simulation/ports/analytics.h"
#include "simulation/ports/onboarding.h"
#include "simulation/records/extent.h"
#include "simulation/store/till.h"
#include "simulation/store/upgrade_manager.h"

namespace vestiq {
namespace {

constexpr Vec3 kBesideTill{1.5f, 0, 0};

}  // namespace

void Manager::OnCreate() {
    BusinessEntity::OnCreate();
    StartIn(State::Idle);
    AddTimer("manager");
    AddTimer("boost");
}

void Manager::OnStart() {
    bool waitsForTutorial = GetStore()->Index() == 0 && Port<IOnboarding>().StartsFirstManager();
    if (GetStore()->Unlocked() && !waitsForTutorial) StartWorking();
}

// The figure arrives when the timer ends.
void Manager::OnUpdate() {
    auto view = GetStore()->Appearance();
    auto agent = view ? view->ManagerAgent() : nullptr;
    if (!agent) return;
    if (agent != directedAgent) DirectFigure();
    if (CurrentState() != State::Travelling || TourTimer().Finished()) return;
    // With 6 left to walk and 2 of time left, the speed becomes 3. The check above keeps a
    // finished timer out of the division.
    agent->SetSpeed(static_cast<float>(agent->RemainingDistance() / TourTimer().TimeLeft()));
}

// A figure that appears in mid-tour starts where the manager is, or is going.
void Manager::DirectFigure() {
    auto view = GetStore()->Appearance();
    auto agent = view ? view->ManagerAgent() : nullptr;
    if (!agent) return;
    bool outward = CurrentState() == State::Processing || TourTimer().Action() == "till";
    Vec3 point = outward ? view->TillPosition(currentTill) + kBesideTill : view->ManagerInitialPosition();
    // The exchange gives back the agent directed before: the same one walks to the point, a new
    // one is put there at once.
    std::exchange(directedAgent, agent) == agent ? agent->SetDestination(point) : agent->Warp(point);
}

void Manager::StartWorking() {
    if (CurrentState() == State::Idle) GoToTill(0);
}

double Manager::CapacityMultiplier() const {
    double advert = BoostTimer().Finished() ? 1 : data->boostCapacityMultiplier;
    return advert * GetBusiness()->boosts->Get(BoostType::ManagerCapacity);
}

double Manager::GetCapacity(int levels) const {
    double factor = GetUpgradeManager()->GetValue(UpgradeType::ManagerCapacity);
    return std::min(kMostMoney, data->capacity.Get(AddCounts(Level(), levels)) * factor);
}

// Levels have no cap, so no check of the record can promise that a falling curve stays above 0.
double Manager::TimeAhead(const Function& curve, int levels) const {
    return std::max(kShortestInterval, curve.Get(AddCounts(Level(), levels)));
}

double Manager::GetUpgradeCost(int levels) const {
    return BusinessEntity::GetUpgradeCost(levels) * GetUpgradeManager()->GetValue(UpgradeType::ManagerUpgradePrice);
}

void Manager::OnUpgradeBought(int) { Port<IAnalytics>().OnUpgradeManager(this); }

void Manager::Boost() {
    Port<IAdvertising>().ShowRewardedVideo([self = Ref<Manager>(this)] { self->DoBoost(); }, "manager_boost");
}

void Manager::DoBoost() {
    BoostTimer().Extend(data->boostDuration, data->boostMaxDuration);
    ScheduleBoostNotification();
    boostTriggered.Raise();
}

void Manager::ScheduleBoostNotification() const {
    GetStore()->AnnounceEnd("manager_boost", "Manager boost", BoostTimer());
}

void Manager::StartIn(State state) {
    sm.emplace(Transitions(state, [this](State from) { return Next(from); }), *this);
}

// Till and Back depend on the state: during a walk they tell where it ended, at a till or at the
// vault, and after a stop they begin the next walk. In Idle only Till has an effect.
std::optional<Manager::State> Manager::Next(State state) const {
    using enum ManagerState;
    Event e = CurrentEvent();
    if (e == Event::Reset) return state == Idle ? std::nullopt : std::optional(Idle);
    if (state == Travelling) return e == Event::Till ? Processing : Totalling;
    return state == Processing || e == Event::Till ? std::optional(Travelling) : std::nullopt;
}

void Manager::OnStateChange(State, State to, Event e) {
    if (to == State::Travelling) {
        // A walk to a till is one stretch, as the tills are visited in order; the way back from
        // till 2 takes three.
        e == Event::Till ? Begin(TravelTime(), "till") : Begin(TravelTime() * (currentTill + 1), "back");
    } else if (to == State::Processing) {
        Begin(TillProcessingTime(), "processing");
        const auto& till = GetStore()->Tills()[currentTill];
        if (till->Money() <= 0) return;
        if (till->Appearance()) till->Appearance()->OnManagerCollect();
        GetStore()->PlayIfShown("managerCollect");
    } else if (to == State::Totalling) {
        Begin(TotallingTime(), "totalling");
        if (money <= 0) return;
        if (Appearance()) Appearance()->OnPutInVault();
        GetStore()->PlayIfShown("managerPutInVault");
    }
}

void Manager::Begin(double seconds, std::string_view action) {
    // A stretch that is still running is left alone, so the timer must have finished or been
    // stopped before a new state can time its own.
    if (TourTimer().Finished()) TourTimer().Start(seconds, action);
}

void Manager::OnTimerFinished(std::string_view action) {
    BusinessEntity::OnTimerFinished(action);
    if (action == "till") {
        sm->SendEvent(Event::Till);
    } else if (action == "processing") {
        CollectFromTill();
    } else if (action == "back") {
        sm->SendEvent(Event::Back);
    } else if (action == "totalling") {
        GetStore()->Earn(std::exchange(money, 0));
        GoToTill(0);
    }
}

void Manager::CollectFromTill() {
    const auto& tills = GetStore()->Tills();
    Till& till = *tills[currentTill];
    // There is less than no room when a boost has ended on the way.
    double room = std::max(0.0, Capacity() - money);
    // With a capacity of 100 and 70 carried, a till of 50 gives 30 and the manager turns back; a
    // till of 20 gives all of it and leaves room for the next till. With 150 carried after a
    // boost, room and take are both 0, which also means turning back.
    double take = std::min(room, till.Money());
    till.SetMoney(till.Money() - take);
    money += take;
    int next = currentTill + 1;
    take < room&& next < std::ssize(tills) && tills[next]->Unlocked() ? GoToTill(next) : GoBack();
}

void Manager::GoToTill(int index) {
    sm->SendEvent(Event::Till);
    currentTill = index;
    DirectFigure();
}

void Manager::GoBack() {
    // The event comes before currentTill is cleared, because the walk back is timed from the till
    // where it starts.
    sm->SendEvent(Event::Back);
    currentTill = 0;
    DirectFigure();
}

double Manager::RoundTrip(int till) const {
    // With walks of 2, a till stop of 1 and totalling of 3, a trip to till 1 takes 3 + 1 + 2 * 2 *
    // 2 = 12.
    return TotallingTime() + TillProcessingTime() + 2 * TravelTime() * (till + 1);
}

// At the vault a long span is taken in one step of whole round trips, unless part of a load needs a real tour first.
double Manager::GetTick(double seconds) const {
    if (CurrentState() != State::Totalling) return Ticker::GetTick(seconds);
    // The end of a boost changes the capacity, so a step in bulk stops there and one capacity
    // holds for all of it.
    double longest = BoostTimer().Finished() ? seconds : std::min(seconds, BoostTimer().TimeLeft());
    double capacity = Capacity();
    for (const auto& till : GetStore()->Tills()) {
        if (till->Money() <= 0) continue;
        double cycle = RoundTrip(till->Index());
        if (till->Money() < capacity || seconds < cycle) return Ticker::GetTick(seconds);
        double loads = std::floor(till->Money() / capacity);
        return std::min(longest, std::max(seconds - std::fmod(seconds, cycle), seconds - cycle * loads));
    }
    return longest;
}

void Manager::Tick(double seconds) {
    if (CurrentState() == State::Totalling) CollectInBulk(seconds);
    Ticker::Tick(seconds);
}

void Manager::CollectInBulk(double seconds) {
    double capacity = Capacity();
    for (const auto& till : GetStore()->Tills()) {
        if (till->Money() <= 0) continue;
        // A part load ends the pass and is left for a real tour.
        if (till->Money() < capacity) return;
        double cycle = RoundTrip(till->Index());
        // With a capacity of 100, 350 in the till, round trips of 12 and 30 seconds, the smaller
        // of 2.5 and 3.5 gives 2 loads. The store earns 200, the till keeps 150, and 6 seconds are
        // left for the next till.
        double loads = std::floor(std::min(seconds / cycle, till->Money() / capacity));
        if (loads <= 0) return;
        till->SetMoney(till->Money() - loads * capacity);
        GetStore()->Earn(loads * capacity);
        seconds -= loads * cycle;
    }
}

void Manager::OnResetStore() {
    BusinessEntity::OnResetStore();
    money = 0;
    // StartWorking acts only in Idle, so the tour has to be reset before it can begin again.
    sm->SendEvent(Event::Reset);
    StartWorking();
}

void Manager::Serialize(Persistence& p) const {
    BusinessEntity::Serialize(p);
    p.money = money;
    p.currentTill = currentTill;
    p.initialState = CurrentState();
}

// A tour whose timer was not saved could never go on, so it begins again.
void Manager::Deserialize(const Persistence& p) {
    BusinessEntity::Deserialize(p);
    money = p.money;
    currentTill = p.currentTill;
    StartIn(TourTimer().Finished() ? State::Idle : p.initialState);
    // A restored tour that is still running is not in Idle, so StartWorking lets it go on. One put
    // back to Idle sets off for till 0 with the money it carried.
    if (p.initialState != State::Idle) StartWorking();
}

}  // namespace vestiq
