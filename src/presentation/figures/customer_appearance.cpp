/*
 * Moves one customer's figure about a store view and shows on it what the simulated customer is
 * doing. PointOf turns a destination into a point in the scene and notes whether the customer now
 * stands in a till's line; the agent is then sent or warped there, and given its radius. Each
 * frame OnUpdate makes up for missed time, matches the walking speed to the customer's timer and
 * tells the figure what to hold and whether to show. An arrest ends all this: a tween takes over
 * the movement, and the customer's object is destroyed when it finishes.
 */
#include "presentation/figures/customer_appearance.h"

#include "engine/core/frame_time.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "framework/tween/tween.h"
#include "presentation/figures/figure.h"
#include "presentation/overlays/mouse_click.h"
#include "presentation/store/item_appearance.h"
#include "presentation/store/store_appearance.h"
#include "presentation/store/till_appearance.h"
#include "simulation/customers/customer.h"
#include "simulation/money_formatter.h"
#include "simulation/ports/onboarding.h"
#include "simulation/store/item.h"
#include "simulation/store/store.h"
#include "simulation/store/till.h"

namespace vestiq {
namespace {

constexpr float kArrestTime = 0.75f;
constexpr float kArrestDegrees = 900;
constexpr float kArrestHeight = 3.375f;
constexpr float kFloatyTime = 3;
constexpr float kFloatySpeed = 1.8f;
// CatchUp walks any longer gap between two updates in one go; shorter ones are left to the agent's
// ordinary movement.
constexpr TimeSpan kLongestFrame(0.4);
// This far from the exit, a figure begins to shrink away.
constexpr float kVanishingDistance = 0.6f;
// In a queue or a line people stand closer than they like to walk.
constexpr float kRadiusInLine = 0.3f;

// In these states the customer's timer measures a walk, so KeepPace may derive a speed from it. In
// the others the agent keeps the speed it has, such as the one set by Browse.
bool IsTimedWalk(CustomerState state) {
    using enum CustomerState;
    return state == Leaving || state == TravellingToItem || state == TravellingToTill || state == TravellingToWait;
}

}  // namespace

void CustomerAppearance::SetDestination(CustomerDestination destination) {
    // Comes first, so that missed time is walked towards the old destination and not the new one.
    CatchUp();
    WalkTo(PointOf(destination));
    // Must follow PointOf, which decides inLineAt, since the radius depends on it.
    MakeRoomFor(destination);
}

// Puts the figure there without a walk. It records goingTo as WalkTo does, so a StepUpTo for the
// same point changes nothing.
void CustomerAppearance::PlaceAt(CustomerDestination destination) {
    Ref<Object> point = goingTo = PointOf(destination);
    agent->Warp(point->Position());
    GetObject()->SetRotation(point->Rotation());
    MakeRoomFor(destination);
}

void CustomerAppearance::StepUpTo(Ref<Object> place) {
    if (place != goingTo) WalkTo(place);
}

// Narrows the agent for the queue and also for anyone in a till's line, whatever the destination
// was. Everyone else gets back the radius that OnCreate read from the agent.
void CustomerAppearance::MakeRoomFor(CustomerDestination destination) {
    bool queueing = destination == CustomerDestination::Queue || inLineAt;
    agent->radius = queueing ? kRadiusInLine : roomy;
}

void CustomerAppearance::WalkTo(Ref<Object> point) {
    goingTo = point;
    agent->SetDestination(point->Position(), point->Rotation() * kForward);
}

void CustomerAppearance::Browse() { agent->SetSpeed(static_cast<float>(customer->data->Speed())); }

// The canvas is made without a parent, so the text does not follow the figure. It rises by 1.8 a
// second for 3 seconds, about 5.4 in all.
void CustomerAppearance::AddFloatyText(const std::string& text, Vec3 offset) {
    Ref<Object> canvas = Instantiate(floatyCanvas);
    canvas->SetPosition(GetObject()->Position() + offset);
    auto label = canvas->GetInChildren<Text>();
    label->SetValue(text);
    auto rise = [canvas, label](float faded) {
        canvas->SetPosition(canvas->Position() + kUp * kFloatySpeed * Time::Delta());
        label->SetColor(kWhite.WithAlpha(1 - faded));
    };
    // The quadratic ease keeps the text readable for longer: halfway through, faded is 0.25 and
    // the label still has an alpha of 0.75.
    Tween(0, 1, kFloatyTime).QuadIn().OnUpdate(rise).OnFinished([canvas] { canvas->Destroy(); }).Start(label);
}

// The tap's way into an arrest. OnArrested can also be called through the interface, and then
// neither the onboarding check nor the halt here applies.
void CustomerAppearance::Arrest() {
    if (!Port<IOnboarding>().CanArrest()) return;
    customer->Halt();
    OnArrested();
}

void CustomerAppearance::OnArrested() {
    // Sets the flag and tests its old value in one step, so a second call returns before any money
    // is paid. The flag also stops OnUpdate.
    if (std::exchange(arrested, true)) return;
    Store& store = *customer->GetStore();
    // The reward is asked for once, so that the sum paid and the sum shown come from the same
    // number. Its worth is worked out before the payment and carried through the tween to
    // FinishArrest.
    double drawn = store.ThiefReward(), reward = store.Worth(drawn);
    thiefCaughtEvent.Raise();
    store.Earn(drawn);
    Port<IOnboarding>().SendEvent(OnboardingEvent::ThiefCaught);
    // The tween sets the position itself, so the agent must not steer the figure at the same time.
    agent->SetEnabled(false);
    // Each step is worked out from the captured start, so no error builds up. At t = 0.5 the
    // figure is 1.6875 up and has turned 450 degrees.
    auto whirl = [self = GetObject(), from = GetObject()->Position(), facing = GetObject()->Rotation()](float t) {
        self->SetPosition(from + kUp * kArrestHeight * t);
        self->SetRotation(AngleAxis(kArrestDegrees * t, kUp) * facing);
    };
    Tween(0, 1, kArrestTime).OnUpdate(whirl).OnFinished([this, reward] { FinishArrest(reward); }).Start(this);
}

void CustomerAppearance::OnCreate() {
    view = GetInParent<StoreAppearance>();
    agent = Get<NavigationAgent>();
    roomy = agent->radius;
    // Starts the clock at the present; otherwise the first CatchUp would take all the time since
    // the default date as missed.
    walkedUntil = view->GetStore()->Now();
    figure = Instantiate(Random().Pick(customerModels), GetObject())->Get<Figure>();
}

// The customer must be set before this runs. A thief gets only the thief's effect, even if also a
// VIP, and a VIP who is neither bronze nor silver counts as gold.
void CustomerAppearance::OnStart() {
    if (customer->thief) return BecomeThief();
    if (!customer->IsVIP()) return;
    Instantiate(customer->bronzeVIP   ? bronzeVIPEffect
                : customer->silverVIP ? silverVIPEffect
                                      : goldVIPEffect,
                GetObject());
}

void CustomerAppearance::OnUpdate() {
    if (arrested) return;
    // Goes before KeepPace, so that the speed is derived from the distance still left after the
    // missed time has been walked.
    CatchUp();
    KeepPace();
    figure->Carry(Load());
    // The hands work only once the figure has reached the item, not on the way to it.
    figure->SetBusy(customer->CurrentDestination() == CustomerDestination::Item && !agent->IsWalking());
    figure->SetShown(customer->CurrentDestination() != CustomerDestination::Exit ||
                     agent->RemainingDistance() > kVanishingDistance);
}

// One box for the whole thief, since a tap that began on a swinging arm would seldom end on it.
void CustomerAppearance::BecomeThief() {
    Instantiate(thiefEffect, GetObject());
    GetObject()->Add<Collider>(thiefTapBox)->isTrigger = true;
    GetObject()->Add<MouseClick>()->clickEvent.Add(this, [this] { Arrest(); });
}

// Time away passes with no frames. A player who comes back finds people where they have got to, not all at the door.
void CustomerAppearance::CatchUp() {
    DateTime now = view->GetStore()->Now();
    // The mark moves on in every call, even when the gap is too short to be walked here, so no
    // stretch of time is counted twice.
    TimeSpan missed = now - std::exchange(walkedUntil, now);
    if (missed > kLongestFrame) agent->Walk(static_cast<float>(missed.count()));
}

// The figure arrives just as the customer's timer ends.
void CustomerAppearance::KeepPace() {
    // With 6 units to go and 4 seconds left the speed becomes 1.5. It is worked out afresh each
    // frame, so a detour or a delay is made good. A timer at zero is skipped, as it would divide
    // by zero.
    double timeLeft = customer->CustomerTimer().TimeLeft();
    if (IsTimedWalk(customer->CurrentState()) && timeLeft > 0) {
        agent->SetSpeed(static_cast<float>(agent->RemainingDistance() / timeLeft));
    }
}

// The order of the tests matters. Hands are empty at the door, while browsing and on the way to an
// item, but a customer who heads for the exit in that last state holds the picked mesh. In later
// states it is the picked mesh until the customer makes for the exit, then the bought one if
// served and nothing if not.
SharedMesh CustomerAppearance::Load() const {
    using enum CustomerState;
    CustomerState state = customer->CurrentState();
    bool goingOut = customer->CurrentDestination() == CustomerDestination::Exit;
    if (state == Door || state == Browsing) return nullptr;
    if (state == TravellingToItem) return goingOut ? WantedItem()->picked : nullptr;
    if (!goingOut) return WantedItem()->picked;
    return customer->LeavingReason() == Customer::ELeavingReason::Served ? WantedItem()->bought : nullptr;
}

void CustomerAppearance::PlayHere(const Template& effect) const {
    auto particles = Instantiate(effect)->Get<ParticleEffect>();
    // The effect's own position, as made from its template, serves as an offset: one at height 1
    // plays 1 above the figure.
    particles->GetObject()->SetPosition(GetObject()->Position() + particles->GetObject()->Position());
    particles->destroyWhenDone = true;
    particles->Play();
}

void CustomerAppearance::FinishArrest(double reward) {
    AddFloatyText(FormatMoney("{0}{1:$}", customer->GetStore()->Currency(), reward), {});
    PlayHere(arrestedEffect);
    // Must come last, since the lines above still read the customer's store and the figure's
    // position.
    customer->GetObject()->Destroy();
}

// More than a lookup: it takes the customer out of any line, and only JoinLine puts them back in
// one. Several cases pick at random, so two calls may give different points.
Ref<Object> CustomerAppearance::PointOf(CustomerDestination destination) {
    inLineAt = nullptr;
    switch (destination) {
        case CustomerDestination::Browse:
            return Random().Pick(Random().Pick(view->Items())->browsePoints);
        case CustomerDestination::Queue:
            return QueuePoint();
        case CustomerDestination::Item:
            return Random().Pick(WantedItem()->browsePoints);
        case CustomerDestination::Till:
            return TillToWaitBy()->wait;
        case CustomerDestination::Wait:
            return JoinLine(TillToWaitBy());
        case CustomerDestination::Exit:
            return view->exit;
        case CustomerDestination::Spawn:
            break;
    }
    return view->customerSpawn;
}

// Downloaded game data may name more items than there are stalls; they then share.
Ref<ItemAppearance> CustomerAppearance::WantedItem() const {
    // With 5 stalls, item 7 is found at stall 2. There must be at least one stall, or the
    // remainder has no meaning.
    return view->Items()[customer->item->Index() % view->Items().size()];
}

// One beyond the places of the queue waits in the till's line.
Ref<Object> CustomerAppearance::QueuePoint() {
    if (!customer->GetTill()) return JoinLine(TillToWaitBy());
    Ref<TillAppearance> till = view->Tills()[customer->GetTill()->Index()];
    // The customer's index among its sibling objects is its place in the queue: index 2 takes the
    // third point. The order of those objects must therefore follow the queue.
    Ref<Object> place = till->queue->Child(customer->GetObject()->SiblingIndex());
    return place ? place : JoinLine(till);
}

// The one place that gives inLineAt a till; IsInLineAt and MakeRoomFor rely on it.
Ref<Object> CustomerAppearance::JoinLine(Ref<TillAppearance> till) {
    inLineAt = till;
    return till->PlaceInLine(this);
}

// The till the customer has chosen; or else one that sells the item; or else any.
Ref<TillAppearance> CustomerAppearance::TillToWaitBy() const {
    if (customer->TargetTill()) return view->Tills()[customer->TargetTill()->Index()];
    // This is a copy, so erasing from it leaves the view's own list whole for the fallback below.
    auto selling = view->Tills();
    std::erase_if(selling, [this](const auto& till) {
        return !till->GetTill()->Unlocked() || till->GetTill()->GetItem() != customer->item;
    });
    return Random().Pick(selling.empty() ? view->Tills() : selling);
}

}  // namespace vestiq
