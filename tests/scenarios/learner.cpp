/*
 * Plays the game through touch as a beginner would, one act at a time, until a condition holds.
 * During a lesson, Act first tries what the lesson points at, then closes whatever is in the way,
 * and otherwise waits. With no lesson running, it closes what is open and then minds the first
 * store. Panels that one act opens are left open, and a later act uses or closes them. The counts
 * of acts for each lesson last as long as the object and stop a test that makes no progress.
 */
#include "scenarios/learner.h"

#include "engine/input/screen.h"
#include "engine/ui/canvas.h"
#include "simulation/business.h"
#include "simulation/store/item.h"
#include "simulation/store/manager.h"
#include "simulation/store/till.h"
#include "tutorial_shop/steps/basics/onboarding_celebration.h"
#include "tutorial_shop/tutorial/onboarding.h"

namespace vestiq {
namespace {

constexpr int kMostActs = 600;
constexpr int kMostActsOfALesson = 80;
constexpr int kActsBeforeLookingAround = 40;
constexpr size_t kRowsToOpen = 5;

bool IsLesson(const Ref<OnboardingStep>& step) { return !step.As<OnboardingCelebration>(); }

// A stand throbs with its sign, two levels above the button.
bool Pulses(Ref<Object> object) {
    // A button in the world keeps its own scale while the stand around its canvas throbs, so the
    // scale is taken from the canvas's parent there. The threshold lies just above the resting
    // scale of 1.
    auto canvas = object->GetInParent<Canvas>();
    if (canvas->space == Canvas::Space::World) object = canvas->GetObject()->Parent();
    return object->LocalScale().x > 1.002f;
}

Ref<Object> PointingHand() {
    for (const auto& canvas : FindAllInScene<Canvas>()) {
        if (canvas->GetObject()->Name() == "arrow") return canvas->GetObject();
    }
    return nullptr;
}

std::string Sign(const std::string& kind, int index) {
    // Indices count from 0 and signs from 1, so ("till", 1) gives "greengrocer/till
    // 2/overlay/details".
    return fmt::format("greengrocer/{} {}/overlay/details", kind, index + 1);
}

}  // namespace

std::string Learner::RunningLesson() {
    for (const auto& step : Singleton::Get<Onboarding>()->Steps()) {
        if (IsLesson(step) && step->GetObject()->IsActive()) return step->completion;
    }
    return "";
}

bool Learner::HasLearnt(const std::string& lesson) { return Singleton::Get<Onboarding>()->IsComplete(lesson); }

void Learner::PlayUntil(const std::function<bool()>& done, const std::string& what) {
    // The condition is tested before each act, so one that already holds costs no act. The failure
    // comes when 600 acts have not been enough.
    for (int act = 0; !done(); ++act) {
        if (act == kMostActs) Fail(fmt::format("never got to {}; the lesson is \"{}\"", what, RunningLesson()));
        Act();
    }
}

void Learner::FinishTheTutorial() {
    auto finished = [] {
        auto learnt = [](const auto& step) { return !IsLesson(step) || step->Complete(); };
        // Both halves are needed: between two lessons none is running although some are still to
        // come. The celebration is passed over, as it is not a lesson.
        return RunningLesson().empty() && std::ranges::all_of(Singleton::Get<Onboarding>()->Steps(), learnt);
    };
    patience = 90;
    PlayUntil([] { return HasLearnt("trends"); }, "the trends");
    patience = 7 * 86400;
    PlayUntil(finished, "the end of the tutorial");
}

void Learner::Act() {
    if (std::string lesson = RunningLesson(); !lesson.empty()) {
        Skim(1);
        // The count before this act is kept, so the first act of a lesson is number 0 and the
        // failure comes at number 80, after 80 acts. It is not reset if the same lesson runs
        // again.
        int act = acts[lesson]++;
        if (act == kMostActsOfALesson) Fail("stuck in the lesson \"" + lesson + '"');
        // The second after the last act may have ended the lesson, so the callback runs only if it
        // is still the same one.
        if (duringLesson && RunningLesson() == lesson) duringLesson(lesson, act);
        // Some lessons let the player pan and zoom away. What they ask for is at the top of the first store, which a
        // view zoomed out shows.
        Vec2 screen(GetScreen().size);
        if (act >= kActsBeforeLookingAround) {
            if (act % 2 == 0) Pinch(300, 40);
            Drag(screen * Vec2(0.6f, 0.3f), screen * Vec2(0.5f, 0.7f));
        }
        if (FollowTheLesson()) return;
    }
    if (GetBackToTheStore()) return Skim(0.5);
    RunningLesson().empty() ? MindTheStore() : Skim(1);
}

bool Learner::FollowTheLesson() {
    if (RunningLesson() == leaveAlone) return true;
    if (TapIfThere("continue")) return true;
    // An upgrade that cannot be afforded may be for several levels at once. Going back to "x1"
    // does not end the act, so the checks below still run.
    if (auto upgrade = Find("Upgrade "); upgrade && !upgrade->enabled) TapIfThere("x1");
    if (TapIfThere("option") || TapWhatPulses()) return true;
    if (RunningLesson() == "new store" && (TapIfThere("Visit") || TapIfThere("Unlock"))) return true;
    // Something is open that the lesson did not ask for. Answering false lets Act go on to
    // GetBackToTheStore, which closes it.
    if (Find("close") || Find("Skip")) return false;
    if (CanRead("Drag to the right")) {
        Vec2 screen(GetScreen().size);
        Drag(screen * Vec2(0.3f, 0.5f), screen * Vec2(0.7f, 0.5f));
        return true;
    }
    return TapUnderTheHand();
}

bool Learner::TapWhatPulses() {
    // A throbbing thing can be near its resting size at one moment, so it gets three glances, 0.1
    // seconds apart.
    for (int glance = 0; glance < 3; ++glance, Run(0.1)) {
        for (const SeenTarget& target : SeeTargets()) {
            if (!target.enabled || !Pulses(target.object)) continue;
            // Positions from SeeTargets count the other way up from those the driver taps. Those
            // from Find, as in TapIfThere, need no flip.
            driver->Tap(FlipVertically(target.at));
            return true;
        }
    }
    return false;
}

// At the bottom of its bob, the fingertip is just above what it means.
bool Learner::TapUnderTheHand() {
    Ref<Object> arrow = PointingHand();
    if (!arrow) return false;
    Vec2 tip(0, 1e9f);
    // Forty samples 0.05 seconds apart watch the hand for 2 seconds and keep its lowest edge. If
    // the hand goes away meanwhile, the lowest edge seen so far is used.
    for (int sample = 0; sample < 40 && arrow; ++sample, Skim(0.05)) {
        SeeTargets();
        Rect hand = Place(arrow->Child(0)).ScreenRect();
        if (hand.min.y < tip.y) tip = {hand.Centre().x, hand.min.y};
    }
    // The tap lands 12 units below the fingertip, scaled to the screen: 24 pixels at a density of
    // 2.
    driver->Tap(FlipVertically(tip - Vec2(0, 12) * Canvas::ScreenDensity()));
    return true;
}

bool Learner::GetBackToTheStore() {
    if (GetBusiness()->CurrentStore()->Index() != 0 && TapIfThere("previous store")) return true;
    for (const char* way : {"Skip", "Cancel", "options", "close"}) {
        if (TapIfThere(way)) return true;
    }
    if (!GetBusiness()->IsMapOpen()) return false;
    return TapIfThere("stores/greengrocer") || TapIfThere("next");
}

// Opens the next row when it can, and spends a little of the price on what it has until then.
void Learner::MindTheStore() {
    const Store& store = *GetBusiness()->Stores().front();
    size_t tills = store.UnlockedTills().size(), items = store.UnlockedItems().size();
    if (items == store.Items().size()) return Skim(1);
    Ref<BusinessEntityBase> goal = store.Items()[items];
    // Tills go first and items catch up. With one of each open the goal is till 2, and with two
    // tills and one item it is item 2.
    if (tills <= items) goal = store.Tills()[tills];
    bool saving = std::min(tills, items) < kRowsToOpen;
    // The second row is left to the lessons that teach unlocking. Until they are learnt, only
    // goals with an index above 1 are opened unasked.
    bool leadsTheWay = goal->Index() > 1 || HasLearnt(tills <= items ? "unlock till" : "unlock item");
    if (saving && leadsTheWay && Unlock(*goal, Sign(tills <= items ? "till" : "item", goal->Index()))) return;

    // The budget is for one level: a goal of 4000 allows 100 a level, or 1000 for ten. After the
    // trends lesson it is 0, which rules out an upgrade that costs anything.
    double budget = HasLearnt("trends") ? 0 : goal->UnlockCost() / 40;
    if (HasLearnt("upgrade manager")) {
        bool curious = HasLearnt("marketing") && !HasLearnt("manager boost");
        // Opens the manager's panel without buying, in the stretch between the marketing lesson
        // and the boost lesson.
        if (curious && Reach("greengrocer/manager/overlay/details")) return;
        if (Upgrade(*store.GetManager(), "greengrocer/manager/overlay/details", budget)) return;
        for (const auto& till : store.UnlockedTills()) {
            if (Upgrade(*till, Sign("till", till->Index()), budget)) return;
        }
    }
    patience > 5 ? Leave(patience) : Skim(patience);
}

bool Learner::Unlock(const BusinessEntityBase& entity, const std::string& sign) {
    if (entity.GetStore()->Money() < entity.UnlockCost()) return false;
    return Reach(sign);
}

bool Learner::Upgrade(const BusinessEntityBase& entity, const std::string& sign, double budget) {
    auto worthIt = [&](int levels) {
        return entity.CanUpgrade(levels) && entity.GetUpgradeCost(levels) <= budget * levels;
    };
    if (!worthIt(1)) return false;
    // Panning has used up the act even when the sign was not reached, so the answer is true and
    // the caller tries no other upgrade.
    if (!Reach(sign)) return true;
    Run(0.4);
    for (auto [choice, levels] : {std::pair("x10", 10), std::pair("x1", 1)}) {
        // The price is checked again before every tap, as each level bought can change it. Ten at
        // a time is tried first, then single levels take up what is left of the budget.
        if (!worthIt(levels) || !RunningLesson().empty() || !TapIfThere(choice)) continue;
        while (worthIt(levels) && TapIfThere("Upgrade ")) continue;
    }
    return true;
}

// Pans to a sign and taps it, unless a lesson begins on the way.
bool Learner::Reach(const std::string& sign) {
    Vec2 screen(GetScreen().size), low = screen * Vec2(0.45f, 0.65f), high = screen * Vec2(0.45f, 0.35f);
    for (int drag = 0; drag < 12 && RunningLesson().empty(); ++drag) {
        if (TapIfThere(sign)) return true;
        // Three drags go one way, five go back and four go the first way again. Signs up to three
        // drags to one side of the start and two to the other get a look.
        drag < 3 || drag >= 8 ? Drag(high, low) : Drag(low, high);
    }
    return false;
}

bool Learner::TapIfThere(const std::string& name) {
    auto target = Find(name);
    if (target && target->enabled) driver->Tap(target->at);
    return target && target->enabled;
}

}  // namespace vestiq
