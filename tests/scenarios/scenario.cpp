/*
 * Drives the game through a driver that each launch builds anew, while the options, the data
 * folder and the clock stay with the scenario and carry its state from one launch to the next.
 * Taps and searches go by what See() reports of the screen. Waits advance the game in short runs
 * until a condition holds, and throw with a list of the visible texts and targets if it does not.
 * The driver is empty before Launch and after Kill, so steps that play have to come in between.
 */
#include "scenarios/scenario.h"

#include <algorithm>

#include "engine/input/screen.h"
#include "engine/ui/sight.h"
#include "simulation/business.h"
#include "tutorial_shop/tutorial/onboarding.h"

namespace vestiq {
namespace {

constexpr double kGlanceSeconds = 0.1;

// Searches from the back, so the last listed of several matches wins.
template <class Matches>
std::optional<Sight::Target> FindLast(const std::vector<Sight::Target>& targets, Matches matches) {
    auto found = std::find_if(targets.rbegin(), targets.rend(), matches);
    return found == targets.rend() ? std::nullopt : std::optional(*found);
}

// Feeds the tutorial a saved state with one completed entry for each step. It needs the singleton,
// hence its place after the game's start.
void LearnEverything() {
    auto tutorial = Singleton::Get<Onboarding>();
    std::vector<OnboardingStep::Progress> learnt(tutorial->Steps().size(), {.complete = true});
    tutorial->Deserialize(JsonArchive::WriteValue(learnt));
}

}  // namespace

Scenario::Scenario() {
    options.data = folder / "data";
    // Keeps the notifications of a test off the desktop it is run on.
    setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
}

Scenario::~Scenario() { Kill(); }

void Scenario::Launch() {
    // Successive launches take the seeds 1, 2, 3 and so on, so they differ from each other but
    // repeat from run to run.
    driver.emplace(options, seed++, now);
    if (beforeStart) beforeStart();
    driver->GetGame().Start();
    if (skipsTutorial) LearnEverything();
    if (afterStart) afterStart();
    Run(1.5);
}

Ref<Business> Scenario::GetBusiness() { return Singleton::Get<Business>(); }

void Scenario::Skim(double seconds) {
    constexpr double kLongFrame = 0.1;
    // The small threshold ignores what rounding leaves over. 0.25 seconds become frames of 0.1,
    // 0.1 and 0.05.
    for (; seconds > 1e-6; seconds -= kLongFrame) driver->Frame(std::min(seconds, kLongFrame));
}

void Scenario::Quit() {
    driver->Quit();
    Kill();
}

void Scenario::Kill() {
    // Quit, a test and the destructor may each get here, so a second call has to do nothing.
    if (!driver) return;
    EXPECT_THAT(driver->TakeErrors(), testing::IsEmpty());
    // Read before the driver goes, so that the next launch carries on from this time.
    now = UtcNow();
    driver.reset();
}

void Scenario::Restart() {
    Quit();
    Launch();
}

std::optional<Sight::Target> Scenario::Find(const std::string& name) const {
    auto targets = See().targets;
    // The slash put before both sides makes only whole path segments match: "buy" finds "shop/buy"
    // but not "shop/rebuy".
    auto byPath = FindLast(targets, [&](const auto& target) { return ('/' + target.path).ends_with('/' + name); });
    return byPath ? byPath : FindLast(targets, [&](const auto& target) { return target.text.starts_with(name); });
}

bool Scenario::CanRead(const std::string& text) const {
    return std::ranges::any_of(SeeTexts(), [&](const auto& seen) { return seen.text.find(text) != std::string::npos; });
}

// The target has to hold still, as a dialog does once it has popped in.
void Scenario::Tap(const std::string& name) {
    std::optional<Sight::Target> target;
    auto ready = [&] {
        // Compares two looks, 0.1 seconds apart. The first look never suffices, as there is none
        // before it.
        auto before = std::exchange(target, Find(name));
        return target && target->enabled && before && before->rect.Contains(target->at);
    };
    RunUntil(ready, 5, "a target \"" + name + '"');
    driver->Tap(target->at);
}

void Scenario::Drag(Vec2 from, Vec2 to) {
    constexpr int kMoves = 15;
    driver->Down(0, from);
    for (int move = 1; move <= kMoves; ++move) driver->Move(0, Lerp(from, to, static_cast<float>(move) / kMoves));
    // The finger rests before it lifts, so the release does not come in mid-movement.
    Run(0.3);
    driver->Up(0);
    Run(0.3);
}

void Scenario::Pinch(float fromGap, float toGap) {
    const Vec2 anchor{120, 400};
    driver->Down(0, anchor);
    driver->Down(1, anchor + Vec2(fromGap, 0));
    for (float part : {0.25f, 0.5f, 0.75f, 1.0f}) {
        driver->Move(1, anchor + Vec2(Lerp(fromGap, toGap, part), 0));
        Skim(0.2);
    }
    driver->Up(1);
    driver->Up(0);
}

void Scenario::ScrollTo(const std::string& name) {
    constexpr int kDragsEachWay = 20;
    Vec2 screen(GetScreen().size), low = screen * Vec2(0.5f, 0.6f), high = screen * Vec2(0.5f, 0.4f);
    // The first 20 drags go one way and the next 40 the other, which takes back the first 20 and
    // then searches as far beyond the start.
    for (int drag = 0; drag < 3 * kDragsEachWay; ++drag) {
        if (Find(name)) return;
        drag < kDragsEachWay ? Drag(low, high) : Drag(high, low);
    }
    Fail("scrolled in vain for \"" + name + '"');
}

void Scenario::RunUntil(const std::function<bool()>& done, double mostSeconds, const std::string& what) {
    for (int glance = 0; !done(); ++glance) {
        if (glance * kGlanceSeconds >= mostSeconds) Fail("waited in vain for " + what);
        Run(kGlanceSeconds);
    }
}

void Scenario::Visit(Ref<Store> store) {
    if (!store->Unlocked()) {
        // Twice the cost goes to the store before this one, so the first store must be unlocked
        // already: for index 0, at() would throw.
        GetBusiness()->Stores().at(store->Index() - 1)->SetStoreMoney(2 * store->UnlockCost());
        store->Unlock();
        if (!store->Unlocked()) Fail("could not unlock " + store->StoreData()->storeName);
    }
    if (store->Location() != GetBusiness()->CurrentStore()->Location()) {
        GetBusiness()->OpenMap();
        GetBusiness()->SwitchStore(store);
        RunUntil([] { return !GetBusiness()->IsMapOpen(); }, 5, "the store");
        Skim(1);
        // The collect dialog does not come up on each arrival, and while open it would be in the
        // way of later taps.
        if (Find("Collect")) Tap("Collect");
    } else {
        GetBusiness()->SwitchStore(store);
    }
    Skim(1.5);
}

void Scenario::Leave(double seconds) {
    driver->GetGame().GetPhone().GoToBackground();
    driver->Away(seconds);
    driver->GetGame().GetPhone().ReturnToForeground();
    Run(0.5);
}

void Scenario::Picture(const std::string& name) {
    Bitmap picture = driver->Picture();
    if (const char* kept = std::getenv("VESTIQ_PICTURES")) picture.SavePng(fmt::format("{}/{}.png", kept, name));
    for (const SeenText& text : SeeTexts()) {
        EXPECT_FALSE(text.overflows) << name << ": " << text.object->Path() << " cannot hold \"" << text.text << '"';
    }
}

void Scenario::Fail(const std::string& what) const {
    std::string seen;
    Sight sight = See();
    for (const auto& text : sight.texts) seen += fmt::format("\n  text \"{}\"", text.text);
    for (const auto& target : sight.targets) seen += fmt::format("\n  target {} \"{}\"", target.path, target.text);
    throw std::runtime_error(what + "; on the screen:" + seen);
}

}  // namespace vestiq
