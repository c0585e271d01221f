/*
 * Builds the tutorial as a director with an inactive object under it for each lesson and
 * milestone. BuildTutorial makes the director, Syllabus adds the lessons in teaching order, and
 * the buttons still to be taught are then hidden. Add gives a lesson its restriction, its screen
 * and its step, and makes it wait for the lessons in `course`; AddAside takes it out of `course`
 * again, so later ones do not wait for it. The helpers that fit a mentor, a hint or a ribbon draw
 * on `canvas`, which belongs to the lesson added last, so a lesson has to be finished before the
 * next is added.
 */
#include "content/tutorial/lessons.h"

#include <cctype>

#include <fmt/core.h>

#include "content/game_data/built_in.h"
#include "content/tutorial/lesson_links.h"
#include "content/tutorial/mentor.h"
#include "engine/ui/canvas.h"
#include "simulation/business.h"
#include "simulation/restriction.h"
#include "tutorial_shop/steps/basics/onboarding_camera.h"
#include "tutorial_shop/steps/basics/onboarding_celebration.h"
#include "tutorial_shop/steps/basics/onboarding_intro.h"
#include "tutorial_shop/steps/basics/onboarding_map_intro.h"
#include "tutorial_shop/steps/basics/onboarding_new_store_intro.h"
#include "tutorial_shop/steps/features/free_bonus_steps.h"
#include "tutorial_shop/steps/features/onboarding_prestige.h"
#include "tutorial_shop/steps/features/onboarding_trends.h"
#include "tutorial_shop/steps/features/onboarding_upgrades.h"
#include "tutorial_shop/steps/purchases/onboarding_change_item.h"
#include "tutorial_shop/steps/purchases/onboarding_unlock_item.h"
#include "tutorial_shop/steps/purchases/onboarding_unlock_till.h"
#include "tutorial_shop/steps/purchases/onboarding_upgrade_item.h"
#include "tutorial_shop/steps/purchases/onboarding_upgrade_manager.h"
#include "tutorial_shop/steps/purchases/onboarding_upgrade_till.h"
#include "tutorial_shop/steps/visitors/onboarding_thief.h"
#include "tutorial_shop/steps/visitors/onboarding_vip.h"
#include "tutorial_shop/tutorial/onboarding.h"

namespace vestiq {
namespace {

using enum OnboardingEvent;

// A modal lesson keeps every panel shut but those that its other flags permit.
constexpr Restriction::Mask kModal = Restriction::OnboardingModal;
constexpr Restriction::Mask kFree = Restriction::None;
// Nothing here fills in {0}: it goes to the step as written, inside the message.
const std::string kTapsLeft = "\n<color=#259A45>{0} to go!</color>";
// A dialog moves up this far to make room for the mentor.
const Vec2 kRaised{0, 96};

// Many lessons fill this in by position, so a field put in the middle or moved would shift their
// values; new ones belong at the end.
struct Outline {
    // Serves as the object's name, the step's completion and the key for LessonLink, so renaming a
    // lesson that has links means renaming it in LinkLessons too.
    std::string name;
    std::optional<Lesson> lesson;
    // Seconds of play since the lesson before.
    double wait = 0;
    Restriction::Mask flags = kModal;
    // Names that LinkLessons must supply for this lesson; with none, the step gets no SceneLink.
    std::vector<std::string> links;
    std::vector<std::string> messages;
};

// One row makes one celebration. The headline also becomes the step's name and completion, so it
// should differ from row to row, and rewording it changes the completion.
struct Milestone {
    OnboardingEvent event;
    const char* emoji;
    const char* headline;
    const char* line;
};

constexpr Milestone kMilestones[] = {
    {Million, "💰", "A million!", "I never saw so much in forty years."},
    {Billion, "🏦", "A billion!", "We are going to need a bigger vault."},
    {Trillion, "👑", "A trillion!", "I had to look up how to spell it."},
    {HalfUnlocked, "🛠️", "Halfway there!", "Four tills, four shelves, and room for more."},  // See OpenRows.
    {FullUnlocked, "🏪", "A full house!", "Every till and every shelf is open."},
    {CustomersServed100, "🛍️", "100 customers!", "Word is getting around."},
    {CustomersServed500, "🧺", "500 customers!", "The whole street shops here now."},
    {CustomersServed1000, "🎈", "1,000 customers!", "And each of them left smiling."},
    {CustomersServed5000, "🎊", "5,000 customers!", "We shall wear out the doormat."},
    {CustomersServed10000, "🏅", "10,000 customers!", "They come from the next town over."},
    {CustomersServed100000, "🏆", "100,000 customers!", "You are on the postcards, dear."},
    {CustomersServed1000000, "🌟", "A million customers!", "Is there anybody left who hasn't been?"},
};

// Writes zero to eight as words and larger numbers as digits: 0 gives "no tills", 1 gives "one
// till" and 9 gives "9 tills".
std::string Counted(size_t count, std::string_view one, std::string_view many) {
    constexpr const char* kNumbers[] = {"no", "one", "two", "three", "four", "five", "six", "seven", "eight"};
    std::string number = count < std::size(kNumbers) ? kNumbers[count] : std::to_string(count);
    return fmt::format("{} {}", number, count == 1 ? one : many);
}

// The halfway ribbon waits for a moment with no panel or lesson up, by which time more may be open: it says how many
// are.
std::string OpenRows() {
    const Store& store = *Singleton::Get<Business>()->CurrentStore();
    size_t tills = store.UnlockedTills().size(), items = store.UnlockedItems().size();
    // Room in either list is enough: with 4 of 8 tills and 8 of 8 shelves open, the line still
    // ends in "and room for more."
    bool roomForMore = tills < store.Tills().size() || items < store.Items().size();
    std::string line = fmt::format("{}, {}, {}", Counted(tills, "till", "tills"), Counted(items, "shelf", "shelves"),
                                   roomForMore ? "and room for more." : "and not one left to open.");
    // Counted gives small letters, so "four tills" at the start becomes "Four tills"; a digit
    // passes through unchanged. The cast to unsigned char is needed because toupper is undefined
    // for other negative values than EOF.
    line[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(line[0])));
    return line;
}

// Adds the lessons in the order in which they are taught, which is also their order in the save.
class Syllabus {
public:
    // Keeps `map` by reference, so the Syllabus must not outlive it.
    Syllabus(Ref<Object> director, Ref<UI> hud, const MapScreen& map) : director(director), hud(hud), map(map) {}

    // The order of these calls decides which lesson waits for which. Celebrate looks up the
    // "camera" lesson, so FirstSale has to come before it.
    void AddAll() {
        Welcome();
        FirstSale();
        FirstPurchases();
        Research();
        SpecialCustomers();
        FreeBonuses();
        RunningTheStore();
        Growing();
        for (const Milestone& milestone : kMilestones) Celebrate(milestone);
    }

private:
    // Each lesson waits for those before it, and for the screen to be free.
    template <class T>
    Ref<T> Add(Outline outline) {
        auto object = Object::Create(outline.name, director);
        // Off while it is put together, so that the step is not enabled before its fields are set.
        object->SetActive(false);
        auto restriction = object->Add<Restriction>();
        // OnboardingStep is in both masks: a lesson sets it and is also held back by it, so that
        // two are not up together.
        restriction->flags = Restriction::OnboardingStep | outline.flags;
        restriction->restrictions = Restriction::OnboardingStep | Restriction::FullScreenUI;
        canvas = Canvas::OnScreen("screen", object, theme::layer::tutorial);

        auto step = object->Add<T>();
        step->screen = canvas;
        step->lesson = outline.lesson;
        step->completion = outline.name;
        step->minSecondsSinceLastStep = outline.wait;
        step->messages = std::move(outline.messages);
        step->requiredLinks = std::move(outline.links);
        // Looks at the step's list because the outline's has just been moved away.
        if (!step->requiredLinks.empty()) step->link = LessonLink(outline.name);
        // Taken before the step joins `course`, so that it does not wait for itself: the third
        // lesson waits for the first two.
        step->prerequisiteSteps = course;
        course.emplace_back(step);
        return step;
    }

    // The same for a lesson that no other waits for.
    template <class T>
    Ref<T> AddAside(Outline outline) {
        // Add has just put this step last in `course`, so pop_back removes exactly that one. The
        // aside itself still waits for the course before it.
        Ref<T> step = Add<T>(std::move(outline));
        course.pop_back();
        return step;
    }

    MentorParts GiveMentor(Ref<OnboardingStep> step, float height = kOverButtons) {
        MentorParts mentor = Mentor(canvas, height);
        step->panel = mentor.panel;
        step->messageText = mentor.text;
        return mentor;
    }

    // `action` may be a member function or a lambda that takes the step, since std::invoke handles
    // both. What comes back is not the visible pill but the cover that fills the mentor's panel: a
    // tap anywhere on the cover counts, and the pill shows for as long as the cover is active.
    template <class T, class Action>
    Ref<Object> GiveContinue(Ref<T> step, Action action, std::string_view label = "Continue",
                             float height = kOverButtons) {
        auto button = ContinueControl(GiveMentor(step, height), label);
        button->onClick.Add(step, [step, action] { std::invoke(action, *step); });
        return button->GetObject();
    }

    void Welcome() {
        auto step = Add<OnboardingMapIntro>(
            {.name = "welcome",
             .lesson = Lesson::MapIntro,
             .messages = {
                 "Hello, dear! I'm Hazel, and my little greengrocer's is yours now. One day you'll have stores "
                 "all over the world, but let's begin at home. Pick the Greengrocer!"}});
        // Lifts the bars that Add set, so that neither a full-screen panel nor another step holds
        // this first lesson back.
        step->Get<Restriction>()->restrictions = Restriction::None;
        step->ui = map.controls;
        step->container = map.map->container;
        GiveContinue(step, [](OnboardingMapIntro& intro) { intro.Next(); }, "Next");
    }

    // Sets up what the three tapping lessons share, and returns the step so that the caller can
    // add what differs, such as timeToEnd.
    Ref<OnboardingIntro> Taps(Outline outline, OnboardingEvent start, OnboardingEvent tap) {
        auto step = Add<OnboardingIntro>(std::move(outline));
        step->startEvent = start;
        step->tapEvent = tap;
        // The step keeps the cover: switching that on or off shows or hides the Continue button
        // with it.
        step->tapToContinue = GiveContinue(step, &OnboardingStep::OnComplete);
        return step;
    }

    void FirstSale() {
        Taps({.name = "customers",
              .links = {"arrow", "tap", "camera"},
              .messages = {"A shop needs shoppers. Tap or click the doormat to wave them in." + kTapsLeft,
                           "Here they come! They'll find their own way, too."}},
             GameStart, TapEntrance)
            ->timeToEnd = 2.5f;
        Taps({.name = "queue",
              .links = {"arrow", "tap", "camera"},
              .messages = {"Nobody likes to wait. Press the carpet by the till to hurry a sale along." + kTapsLeft,
                           "Quick as a wink! Every sale puts money in the till."}},
             IntroQueue, TapQueue)
            ->timeToEnd = 2.5f;
        // Asks for no "tap" link, because LinkLessons gives the money an arrow and a camera but no
        // MouseClick.
        Taps({.name = "money",
              .links = {"arrow", "camera"},
              .messages = {"You can't spend it until you collect it. Press the money by the till." + kTapsLeft,
                           "Lovely! From now on your manager carries it to the vault, even while you're away."}},
             IntroTill, TapMoney)
            ->makeManagerWork = true;

        // "gameCamera" comes from a second Link call for this lesson, on top of the three names
        // from Tapping.
        auto camera = Add<OnboardingCamera>(
            {.name = "camera",
             .lesson = Lesson::Camera,
             .wait = 2,
             .links = {"arrow", "tap", "camera", "gameCamera"},
             .messages = {"Drag to look around, and pinch or scroll to zoom. Drag to the right to visit the door.",
                          "There it is! Wave a few more people in." + kTapsLeft, "You're a natural. Off you go!",
                          "Drag to look around, and pinch or scroll to zoom. For now, wave a few more people in at the "
                          "door." +
                              kTapsLeft}});
        // There is no Continue button here, so the step itself must decide when it is done.
        GiveMentor(camera);
        // Hands over the function and not a finished hand, so the step can make one under a parent
        // of its choosing.
        camera->finger = DraggingHand;
        // The pair holds the least position first and the greatest second, and the order in the
        // tie must follow it.
        std::tie(camera->cameraMin, camera->cameraMax) = CameraBoxOfEntrance();
    }

    void FirstPurchases() {
        // Has no messages and no mentor: the hint carries the words. Not being modal, it leaves
        // the player free to open the till's panel.
        auto till = Add<OnboardingUpgradeTill>({"upgrade till", Lesson::UpgradeTill, 2, kFree, {"arrow", "overlay"}});
        till->hint = Hint(canvas, "A better till sells more to each customer. Open it and buy an upgrade!");

        auto manager = Add<OnboardingUpgradeManager>(
            {"upgrade manager",
             Lesson::UpgradeManager,
             3,
             kFree,
             {"arrow", "overlay"},
             {"That's better! Whenever cash piles up at the tills, your manager needs another level."}});
        manager->hint = Hint(canvas, "Your manager's bag is rather small. Open the vault's sign and upgrade it!");
        GiveContinue(manager, &OnboardingStep::OnComplete);

        GiveMentor(Add<OnboardingUnlockTill>({"unlock till",
                                              Lesson::UnlockTill,
                                              3,
                                              kModal | Restriction::OnboardingUnlockTill,
                                              {"arrow", "camera"},
                                              {"You've saved enough for a second till. Press its price to open it!",
                                               "Two tills! I only ever had the one. Bananas are next: tap the "
                                               "cash on the counters to save up for them sooner."}}));
        // Waits 0 seconds, so it can follow straight on from "unlock till", whose second message
        // already announces the bananas.
        GiveMentor(Add<OnboardingUnlockItem>(
            {"unlock item",
             Lesson::UnlockItem,
             0,
             kModal,
             {"arrow", "camera"},
             {"Apples are nice, but bananas sell for more. Press the price to stock them!"}}));
        // A modal lesson would keep the till's panel shut; OnboardingChangeItem is the exception
        // that lets the player do what is asked.
        auto change = Add<OnboardingChangeItem>(
            {"change item",
             Lesson::ChangeItem,
             2,
             kModal | Restriction::OnboardingChangeItem,
             {"arrow", "camera"},
             {"Each till sells just one thing. Press this one's Level sign and switch it to bananas.",
              "Perfect! A carpet's colour shows what its till sells.", "Press the list, and choose {0}.",
              "That's it! Close the panel, and watch the carpet."}});
        GiveMentor(change);
        // The hand gets a canvas of its own under the lesson's object and does not share `canvas`,
        // because it has to lie above the unfolded list of a dropdown.
        change->hand = ControlHand(change->GetObject());
    }

    void Research() {
        auto step = Add<OnboardingUpgradeItem>(
            {"research",
             Lesson::UpgradeItem,
             6,
             kModal | Restriction::OnboardingUpgradeItem,
             {"arrow", "camera"},
             {"Better apples fetch a better price. Open the apple stall and start an upgrade.",
              "Research takes a while, though gems can hurry it. You shall have some of mine, and the Shop has a gift "
              "for you!",
              "Have another look at the apple stall, dear. Its upgrade is worth it."}});
        GiveMentor(step, kAboveButtons);
        step->timeToEnd = 6;
    }

    void SpecialCustomers() {
        auto thief = Add<OnboardingThief>({"thief",
                                           Lesson::Thief,
                                           12,
                                           kModal,
                                           {"arrow", "camera"},
                                           {"That one has no intention of paying. Quick, press on the thief!",
                                            "Got you! There's a reward for every thief, so watch for the alarm."}});
        thief->tapToContinue = GiveContinue(thief, &OnboardingStep::OnComplete);
        auto vip = Add<OnboardingVIP>({"vip",
                                       Lesson::VIP,
                                       15,
                                       kModal,
                                       {"arrow", "camera"},
                                       {"Ooh, a VIP! They pay many times the price and bring their friends along. "
                                        "Bronze is good, silver is better, and gold is best."}});
        GiveContinue(vip, &OnboardingVIP::Finish);
    }

    // Takes the base of the bonus steps, so that one helper serves the boost, the marketing and
    // the manager's boost. The cover over the mentor's panel becomes the step's blocker.
    void GiveFreeBonus(Ref<FreeBonusStep> step) {
        step->blocker = GiveContinue(step, &FreeBonusStep::Continue);
        step->offsetPosition = kRaised;
    }

    void FreeBonuses() {
        auto boost = Add<OnboardingBoost>({"boost",
                                           Lesson::Boost,
                                           12,
                                           kFree,
                                           {"boost"},
                                           {"A short video here multiplies all that you earn. The first one is on me!",
                                            "Your takings are boosted for {0}. Close this and watch them roll in."}});
        boost->hint = Hint(canvas, "There's a new stand by the back wall. Press the bag of money!");
        GiveFreeBonus(boost);

        auto marketing = Add<OnboardingMarketing>(
            {"marketing",
             Lesson::Marketing,
             35,
             kFree,
             {"marketing"},
             {"A campaign brings many more customers through the door. I've paid for this one.",
              "The posters are up for {0}. Close this and mind the rush!"}});
        marketing->hint = Hint(canvas, "Let's tell the town about us. Press the megaphone!");
        GiveFreeBonus(marketing);

        // An aside, so the lessons after it can go ahead even if the player never comes to this
        // one. It points at nothing and so needs no links.
        auto manager = AddAside<OnboardingManagerBoost>(
            {"manager boost",
             Lesson::ManagerBoost,
             0,
             kFree,
             {},
             {"With a boost your manager carries far more on each round. Have one for free!",
              "Strong as an ox for {0}! You can close this now."}});
        // Drops FullScreenUI from the bars that Add set, so that an open full-screen panel does
        // not hold this lesson back.
        manager->Get<Restriction>()->restrictions = Restriction::OnboardingStep;
        GiveFreeBonus(manager);
    }

    void RunningTheStore() {
        auto upgrades = Add<OnboardingUpgrades>(
            {"upgrades",
             Lesson::Upgrades,
             60,
             kModal | Restriction::OnboardingUpgrades,
             {},
             {"Three tills! It's time you saw the Upgrades. Each one makes the whole store a little better."}});
        // The shade goes inside the mentor's panel as its lowest layer, so it comes and goes with
        // the mentor and lies beneath the card.
        Spotlight(GiveMentor(upgrades, kAboveButtons).panel, hud->upgradesButton->GetObject());

        auto trends = Add<OnboardingTrends>(
            {"trends",
             Lesson::Trends,
             15,
             kModal | Restriction::OnboardingTrends,
             {},
             {"Tastes change, dear. One day it's all apples, and the next they only want carrots.",
              "This dial shows how well your tills match what people want. At the top, you earn {0} times as much!",
              "Press the dial to see what's in fashion.",
              "Green is in demand and red is not. It's a lot to work out, so let's hire an accountant. Press "
              "Accountant!",
              "An accountant marks the best item for each till with a star. The first one is my treat.",
              "Hired for {0}! Close these, then look for the star in each till's list."}});
        trends->blocker = GiveContinue(trends, &OnboardingTrends::OnTapContinue);
        trends->offsetPosition = kRaised;
        // GiveContinue has set `panel` by way of GiveMentor, so this has to come after it. The
        // shade still ends up under the cover, since Spotlight moves it to the first place in the
        // panel.
        Spotlight(trends->panel, hud->trendsButtonGroup);
    }

    // Both are asides, so neither waits for the other: "new store" waits for the course up to
    // "trends" but not for "prestige".
    void Growing() {
        auto prestige = AddAside<OnboardingPrestige>({"prestige",
                                                      Lesson::Prestige,
                                                      25,
                                                      kModal | Restriction::OnboardingPrestige,
                                                      {},
                                                      {"When things slow down, reopen the store from scratch and earn "
                                                       "far more, for good. Have a look at Prestige!"}});
        Spotlight(GiveMentor(prestige, kAboveButtons).panel, hud->resetButtonGroup);

        auto step = AddAside<OnboardingNewStoreIntro>(
            {"new store",
             Lesson::NewStoreIntro,
             10,
             kModal | Restriction::OnboardingNewStoreIntro,
             {},
             {"You can afford a second store! Open the Map.",
              "The bakery across the street is for sale. Choose it from the list and unlock it.",
              "Two stores! They share one purse, and both keep earning. Come and smell the bread.",
              "No hurry. The bakery will be on the Map whenever you're ready."}});
        MentorParts mentor = GiveMentor(step);
        // Calls ContinueControl directly because there is no action to attach here; the step gets
        // the button itself.
        step->block = ContinueControl(mentor);
        step->ui = mentor.panel;
        // Replaces the whole panel that GiveMentor set, so it has to come after that call.
        step->panel = mentor.card;
        step->mapPanel = map.card;
        // Gathers the siblings of the map's controls, whatever they are, and leaves out the
        // controls themselves. The list is made once, so the map's layers must be in place by now.
        for (const auto& layer : map.controls->Parent()->Children()) {
            if (layer != map.controls) step->mapDialogs.push_back(layer);
        }
        step->offset = {0, kAboveButtons};
        // The height at which GiveMentor built the card by default; the two must change together.
        step->initial = {0, kOverButtons};
        Spotlight(mentor.panel, hud->storesButton->GetObject());
    }

    void Celebrate(const Milestone& milestone) {
        auto step = AddAside<OnboardingCelebration>({.name = milestone.headline, .wait = 2});
        // Clears the modal flag and the OnboardingStep that Add set; the ribbon from Celebration
        // has a restriction of its own with OnboardingStep.
        step->Get<Restriction>()->flags = Restriction::None;
        // Replaces the course that Add put here, so a milestone can be marked while later lessons
        // are still to come. Find goes by name, so that lesson must go on being called "camera".
        step->prerequisiteSteps = {director->Find("camera")->Get<OnboardingStep>()};
        step->activate = milestone.event;
        Ref<Text> line = Celebration(canvas, milestone.emoji, milestone.headline, milestone.line);
        if (milestone.event == HalfUnlocked) {
            step->line = line;
            // A function and not a finished text, so that the tills and shelves can be counted
            // when the ribbon is due.
            step->describe = OpenRows;
        }
    }

    Ref<Object> director;
    Ref<UI> hud;
    const MapScreen& map;
    // The steps that the next lesson will wait for, in teaching order; asides do not stay in it.
    std::vector<Ref<OnboardingStep>> course;
    // Of the lesson that was added last.
    Ref<Object> canvas;
};

void HideUntaughtButtons(const UI& hud) {
    for (const auto& button : hud.shopButtons) button->SetActive(false);
    for (const auto& button : {hud.boostsButton, hud.upgradesButton, hud.managerDetails->boostButton}) {
        button->GetObject()->SetActive(false);
    }
    for (const auto& group : {hud.resetButtonGroup, hud.trendsButtonGroup}) group->SetActive(false);
}

}  // namespace

void BuildTutorial(Ref<Business> business, Ref<UI> hud, const MapScreen& map) {
    auto director = Object::Create("Tutorial")->Add<Onboarding>();
    director->data = BuiltIn<OnboardingDataObject>("tutorial");
    director->business = business;
    Syllabus(director->GetObject(), hud, map).AddAll();
    HideUntaughtButtons(*hud);
}

}  // namespace vestiq
