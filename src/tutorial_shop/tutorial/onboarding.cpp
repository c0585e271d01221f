/*
 * Turns the state of the business into tutorial events, frame after frame, and hands them to the
 * steps, which decide for themselves whether an event concerns them. Register gathers the steps
 * from the object's children, and saving and loading match progress to steps by their place in
 * that list. Prewarm gives a new game its ten seconds of trading and its first event. OnUpdate
 * repeats an event for as long as its condition holds, so a step that could not start in one frame
 * is asked again in the next.
 */
#include "tutorial_shop/tutorial/onboarding.h"

#include <limits>

#include "engine/core/frame_time.h"
#include "engine/core/log.h"
#include "engine/core/services.h"
#include "engine/input/input.h"
#include "simulation/business.h"
#include "simulation/save/stored_save.h"
#include "simulation/store/item.h"
#include "simulation/store/manager.h"
#include "simulation/store/till.h"
#include "tutorial_shop/steps/visitors/onboarding_thief.h"
#include "tutorial_shop/steps/visitors/onboarding_vip.h"

namespace vestiq {
namespace {

using enum OnboardingEvent;

// Long enough for a tap that was on its way when the screen changed.
constexpr double kBetweenTaps = 0.4;

// A new game opens on a store that has been trading for ten seconds.
constexpr int kPrewarmTicks = 100;
constexpr double kPrewarmTick = 0.1;

// From the highest down; only the first that is reached is sent.
constexpr std::pair<double, OnboardingEvent> kMoneyMilestones[] = {{1e12, Trillion}, {1e9, Billion}, {1e6, Million}};
constexpr std::pair<double, OnboardingEvent> kServedMilestones[] = {
    {1e6, CustomersServed1000000}, {1e5, CustomersServed100000}, {1e4, CustomersServed10000},
    {5000, CustomersServed5000},   {1000, CustomersServed1000},  {500, CustomersServed500},
    {100, CustomersServed100}};

// The first threshold that the value meets wins, so a table must run downwards: 7200 customers
// pass over 10000 and stop at 5000. Below the last entry there is no event.
std::optional<OnboardingEvent> Reached(std::span<const std::pair<double, OnboardingEvent>> milestones, double value) {
    for (auto [least, event] : milestones) {
        if (value >= least) return event;
    }
    return std::nullopt;
}

// Null past the end, so a store with fewer tills or items simply fails the condition that asks for
// one.
template <class T>
Ref<T> At(const std::vector<Ref<T>>& entities, size_t index) {
    return index < entities.size() ? entities[index] : nullptr;
}

// A store that has got this far was given the first gems, which come as its first research begins.
bool HasResearched(const Store& store) {
    const Item& first = *store.Items().front();
    return store.Level() > 0 || first.Level() > 0 || first.IsUpgrading();
}

// Whether what could not be read takes in the lesson at that place in the list.
bool Loses(const std::vector<JsonError>& faults, size_t index) {
    // A fault's path is "/3" for a whole lesson or "/3/..." for a part of it. The slash added
    // below keeps lesson 1 from matching "/12", and an empty path stands for the entire text,
    // which loses every lesson.
    std::string at = "/" + std::to_string(index);
    return std::ranges::any_of(faults, [&](const JsonError& fault) {
        return fault.path.empty() || fault.path == at || fault.path.starts_with(at + '/');
    });
}

bool IsOpen(Ref<BusinessEntityBase> entity) { return entity && entity->Unlocked(); }

}  // namespace

void Onboarding::Register() {
    Singleton::Register();
    GetObject()->KeepAcrossLoads();
    Services::Bind<IOnboarding>(this);
    // The loops over the steps use them unchecked, so each child has to carry one.
    for (const auto& child : GetObject()->Children()) steps.push_back(child->Get<OnboardingStep>());
}

void Onboarding::SendEvent(Event e) {
    // An event that comes while the tutorial is not running is dropped, not queued.
    if (!IsRunning()) return;
    for (const auto& step : steps) step->SendEvent(e);
}

Ref<OnboardingStep> Onboarding::Find(Lesson lesson) const {
    // A step without a lesson holds an empty optional, which equals no lesson and is never found
    // here.
    auto found = std::ranges::find_if(steps, [lesson](const auto& step) { return step->lesson == lesson; });
    return found == steps.end() ? nullptr : *found;
}

bool Onboarding::IsComplete(Lesson lesson) const {
    Ref<OnboardingStep> step = Find(lesson);
    return step && step->Complete();
}

bool Onboarding::IsComplete(std::string_view completion) const {
    return std::ranges::any_of(steps,
                               [=](const auto& step) { return step->Complete() && step->completion == completion; });
}

bool Onboarding::IsActive(Lesson lesson) const {
    Ref<OnboardingStep> step = Find(lesson);
    return step && step->GetObject()->IsActiveInScene();
}

double Onboarding::GetSecondsSinceLastStep() const {
    // With nothing completed this stays at the largest double, which satisfies any minimum wait.
    // Steps completed 90 and 20 seconds ago give 20.
    double least = std::numeric_limits<double>::max();
    for (DateTime now = business->Now(); const auto& step : steps) {
        if (step->Complete()) least = std::min(least, SecondsBetween(step->CompletionDate(), now));
    }
    return least;
}

bool Onboarding::IsPlayerBusy() const {
    return GetInput().PointerIsHeld() || Time::RealNow() - lastTouch < kBetweenTaps;
}

void Onboarding::SetThief(Ref<ICustomerAppearance> figure) { GetStep<OnboardingThief>()->SetStaged(figure); }

void Onboarding::SetVIP(Ref<ICustomerAppearance> figure) { GetStep<OnboardingVIP>()->SetStaged(figure); }

bool Onboarding::CanArrest() const {
    auto step = GetStep<OnboardingThief>();
    // Without a thief step, or once it is complete, arrests are free; in between, the step
    // decides.
    return !step || step->Complete() || step->ReadyToArrest();
}

std::optional<std::string> Onboarding::Serialize() const {
    std::vector<OnboardingStep::Progress> progress;
    progress.reserve(steps.size());
    // Steps that are not complete are written too, since a record's place in the array is all that
    // ties it to its step.
    for (const auto& step : steps) progress.push_back(step->Serialize());
    return JsonArchive::WriteValue(progress);
}

// Lesson by lesson: one that cannot be read is taken again, and the others keep their progress.
void Onboarding::Deserialize(const std::string& text) {
    std::vector<OnboardingStep::Progress> saved;
    std::vector<JsonError> faults;
    bool whole = false;
    try {
        JsonArchive::ReadValueMending(text, [&](const JsonError& fault) { faults.push_back(fault); }, saved);
        whole = std::ranges::any_of(faults, [](const JsonError& fault) { return fault.path.empty(); });
    } catch (const std::exception& failure) {
        // The empty path marks the whole text as lost, which Loses relies on below.
        faults.emplace_back(failure.what(), "");
        whole = true;
    }
    // In both branches KeepAside is called among the arguments of the log message, so taking out
    // the message would also stop the text from being kept.
    if (faults.size() == 1 && whole) {
        Log::Error("the tutorial's progress cannot be read ({}); it is kept under \"{}\"", faults[0].what(),
                   KeepAside(kOnboardingKey));
    } else if (!faults.empty()) {
        Log::Error(
            "the tutorial's progress at {} cannot be read ({}), in {} place(s) in all; what cannot be read is "
            "taken as not learnt, and all of it is kept under \"{}\"",
            faults[0].path, faults[0].what(), faults.size(), KeepAside(kOnboardingKey));
    }
    // A save with 12 records fills the first 12 of 14 steps and leaves the last two as they were;
    // records beyond the steps are ignored.
    for (size_t i = 0; i < std::min(steps.size(), saved.size()); ++i) steps[i]->Deserialize(saved[i]);
    Ref<OnboardingStep> research = Find(Lesson::UpgradeItem);
    auto place = static_cast<size_t>(std::ranges::find(steps, research) - steps.begin());
    // This lesson gives gems, so it must not be taken twice because its record was lost. The first
    // store shows whether research ever began; if so, the lesson counts as complete, without a
    // date.
    if (Loses(faults, place) && HasResearched(*business->Stores().front())) research->Deserialize({.complete = true});
    // A pass of its own, so that the progress of all the steps is in place before any completion
    // takes effect.
    for (const auto& step : steps) {
        if (step->Complete()) step->Replay();
    }
}

Routine Onboarding::Prewarm() {
    // Without this check a returning player's business would also move on by ten seconds at each
    // start.
    if (IsComplete("customers")) co_return;
    // All the ticks run within one frame.
    for (int tick = 0; tick < kPrewarmTicks; ++tick) business->Tick(kPrewarmTick);
    co_await EndOfFrame();
    // The first lesson is offered only once, so it waits for a moment with no tap on its way.
    while (IsPlayerBusy()) co_await EndOfFrame();
    SendEvent(MapIntro);
}

void Onboarding::OnUpdate() {
    // Noted before any event goes out, so that a step asked to start in this frame already sees
    // the tap.
    if (GetInput().PointerWentDown() || GetInput().PointerWentUp()) lastTouch = Time::RealNow();
    SendEvent(IsComplete("customers") ? IntroQueue : GameStart);
    SendIf(IsComplete("queue"), IntroTill);
    SendIf(IsComplete("money"), IntroCamera);
    // The lessons follow the first store wherever the player is, while the milestones follow the
    // current one.
    ReadFirstStore(*business->Stores().front());
    ReadMilestones(*business->CurrentStore());
    SendIf(business->GetStoreToUnlock() != nullptr, NewStoreIntro);
}

void Onboarding::SendIf(bool condition, Event e) {
    if (condition) SendEvent(e);
}

void Onboarding::ReadFirstStore(const Store& store) {
    Ref<Till> firstTill = At(store.Tills(), 0), secondTill = At(store.Tills(), 1);
    Ref<Item> firstItem = At(store.Items(), 0), secondItem = At(store.Items(), 1);
    size_t tills = store.UnlockedTills().size(), items = store.UnlockedItems().size();
    SendIf(firstTill && firstTill->CanUpgrade(1), StartUpgradeTillOnboarding);
    SendIf(store.GetManager()->CanUpgrade(1), StartUpgradeManagerOnboarding);
    // Only the money is compared; whether the till is still locked is not asked here.
    SendIf(secondTill && store.Money() >= secondTill->UnlockCost(), EnoughMoneyToUnlockTill);
    SendIf(IsOpen(secondItem), ItemUnlocked);
    SendIf(secondItem && store.Money() >= secondItem->UnlockCost(), EnoughMoneyToUnlockItem);
    SendIf(IsOpen(secondItem) && IsOpen(secondTill), StartChangeItemOnboarding);
    SendIf(tills >= 2, StartBoostOnboarding);
    SendIf(tills >= 2, StartMarketingOnboarding);
    // A level or a running upgrade counts as well, so a player who upgraded before the lesson
    // could begin still gets its event.
    SendIf(firstItem && (firstItem->CanUpgrade(1) || firstItem->Level() > 0 || firstItem->IsUpgrading()),
           StartUpgradeItemOnboarding);
    SendIf(IsOpen(secondTill), IntroThief);
    SendIf(IsOpen(secondTill), IntroVIP);
    // Both counts must be reached: 5 tills with 4 items send the events for trends and upgrades
    // below, but not this one.
    SendIf(tills >= 5 && items >= 5, StartPrestigeOnboarding);
    SendIf(tills >= 3 && items >= 3, StartTrendsOnboarding);
    SendIf(tills >= 3, StartUpgradesOnboarding);
}

void Onboarding::ReadMilestones(const Store& store) {
    // Just the highest milestone goes out: 3e9 sends Billion and not Million, in each frame while
    // the money lasts.
    if (auto event = Reached(kMoneyMilestones, store.Money())) SendEvent(*event);
    // Places count from zero, so these are the fourth till and item, and the eighth below. A store
    // with fewer than eight of either never sends FullUnlocked.
    SendIf(IsOpen(At(store.Tills(), 3)) && IsOpen(At(store.Items(), 3)), HalfUnlocked);
    SendIf(IsOpen(At(store.Tills(), 7)) && IsOpen(At(store.Items(), 7)), FullUnlocked);
    if (auto event = Reached(kServedMilestones, store.CustomersServed())) SendEvent(*event);
}

}  // namespace vestiq
