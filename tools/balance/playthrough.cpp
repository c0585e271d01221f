/*
 * Plays the game through and gathers the notes that the reports are made of. An Observer owns a
 * Trial and advances it glance by glance: time passes, the Player buys, and then milestones,
 * openings, bottlenecks and samples are noted. The functions at the end string visits and breaks
 * together, or run the same save in two ways and compare the sales. Saves carry the state from one
 * run to the next.
 */
#include "balance/playthrough.h"

#include <map>

#include <fmt/core.h>

#include "balance/player.h"
#include "balance/store_model.h"
#include "simulation/customers/trends.h"
#include "simulation/store/item.h"
#include "simulation/store/manager.h"
#include "simulation/store/till.h"

namespace vestiq {
namespace {

// The step of watched play, and so the precision of the times noted: a purchase is seen up to two
// seconds late.
constexpr double kGlance = 2;
// The report's text speaks of the first 15 minutes, so the two have to change together.
constexpr double kOpening = 15 * kMinute;
constexpr double kVisit = 10 * kMinute;
// From breakfast to lunch, to the evening, and to breakfast again.
constexpr double kBetweenVisits[] = {5 * kHour, 7 * kHour, 12 * kHour};

// The store opens in a location that has a store already, and so is paid for by a going concern.
bool OpensInARichLocation(const Business& business, const Store& store) {
    // The first store has no neighbour to compare with, and testing the index first keeps the
    // lookup within the list. This relies on the stores of a location standing side by side.
    return store.Index() > 0 && business.Stores()[store.Index() - 1]->Location() == store.Location();
}

// Everything that a store's money has bought in it.
int Purchases(const Store& store) {
    int count = store.GetManager()->Level();
    // Unlocking counts as one purchase, so an unlocked till at level 3 adds 4.
    for (const auto& till : store.Tills()) count += till->Level() + till->Unlocked();
    for (const auto& item : store.Items()) count += item->Level() + item->Unlocked();
    for (const auto& upgrade : store.GetUpgradeManager()->Upgrades()) count += upgrade->purchased;
    return count;
}

// Lets the Player play, and takes notes.
class Observer {
public:
    explicit Observer(const Trial::Setup& setup, const std::string& save = "") : trial(setup, save) {}

    // Until every store is open, unless `toTheEnd`.
    void Visit(double seconds, bool toTheEnd = false) {
        bool bought = false;
        // The |= evaluates Glance even after something was bought, so time passes in each round.
        // Ten minutes make 300 glances, fewer if the last store opens.
        for (double spent = 0; spent < seconds && (toTheEnd || !HasEveryStore()); spent += kGlance) bought |= Glance();
        ++notes.visits;
        notes.visitsWithoutBuying += !bought;
    }

    // Looks at the last store alone, which stands for the rest if stores open in order.
    bool HasEveryStore() const { return business->Stores().back()->Unlocked(); }

    // Plays on in bursts, a glance each minute, until the store opens.
    void PlayUntilOpen(int store) {
        for (int minute = 0; minute < kDay / kMinute && !business->Stores()[store]->Unlocked(); ++minute) {
            // 58 seconds away and a glance of 2 make up the minute. It gives up after a day's
            // worth of minutes.
            trial.Leave(kMinute - kGlance);
            Glance();
        }
    }

    // Taken before each break of a daily game, to play its next opening again without the break.
    void NoteRestart() { restart = ToSaveText(business->Serialize()); }

    // Moves the notes out, so it has to be the last call on an Observer.
    Playthrough Finish() {
        notes.save = ToSaveText(business->Serialize());
        return std::move(notes);
    }

    Trial trial;

private:
    // Milestones, waits and samples go by the business's lifetime, whereas openings go by
    // `played`, which grows by glances alone.
    double Now() const { return business->Lifetime(); }

    bool Glance() {
        trial.Watch(kGlance);
        // Asked before Tend, which spends the money that the answer depends on.
        if (Now() < kOpening) NoteWait(notes.longestWithNothingToBuy, lastAffordable, player.CanBuySomething());
        bool bought = player.Tend();
        if (Now() < kOpening) NoteWait(notes.longestWithoutBuying, lastBought, bought);
        played += kGlance;
        NoteMilestones();
        NoteOpenings();
        notes.bottlenecks[static_cast<int>(FindBottleneck(*business->CurrentStore()))] += kGlance;
        // Samples lie at least 20 seconds apart, and the first glance gives the first of them.
        if (notes.samples.empty() || Now() - notes.samples.back().time >= 20) {
            notes.samples.push_back({Now(), player.Income(), LocationNumber()});
        }
        return bought;
    }

    void NoteWait(double& longest, double& since, bool over) const {
        // The longest wait is updated before the start moves, so the wait that ends now still
        // counts: begun at 10 and over at 24, it is 14 seconds long. A wait that goes on is
        // counted as well.
        longest = std::max(longest, Now() - since);
        if (over) since = Now();
    }

    int LocationNumber() const {
        const auto& locations = business->Locations();
        return static_cast<int>(std::ranges::find(locations, business->CurrentStore()->Location()) - locations.begin());
    }

    void NoteMilestones() {
        const Store& first = *business->Stores().front();
        // A row needs both a till and an item, so four tills and three items make three rows.
        size_t rows = std::min(first.UnlockedTills().size(), first.UnlockedItems().size());
        if (first.CustomersServed() > 0) Reach("first sale");
        if (first.UnlockedTills().size() > 1) Reach("second till");
        if (rows > 2) Reach(fmt::format("{0} tills and {0} items", rows));
        for (const auto& store : business->Stores()) {
            const std::string& name = store->StoreData()->storeName;
            if (store->Unlocked() && store->Index() > 0) Reach(name + " opens");
            if (store->Level() > 0) Reach(fmt::format("{} prestige {}", name, store->Level()));
        }
    }

    // Follows each store that opens in a rich location through its first minutes of play.
    void NoteOpenings() {
        for (const auto& store : business->Stores()) {
            if (!OpensInARichLocation(*business, *store)) continue;
            auto& followed = followings[store->Index()];
            if (!store->Unlocked()) {
                // Refreshed while the store is locked, so that at its opening this holds the count
                // from the glance before. What the Player buys in the opening glance then shows as
                // the difference.
                followed.before = Purchases(*store);
                continue;
            }
            if (followed.opening < 0) {
                int now = Purchases(*store);
                // The values follow the order of the fields in Following. The opening is kept as
                // an index, taken before the push below, because the vector may move its elements
                // as it grows.
                followed = {static_cast<int>(notes.openings.size()), played, played, followed.before, now, now};
                notes.openings.push_back({.store = store->StoreData()->storeName,
                                          .index = store->Index(),
                                          .time = Now(),
                                          .restart = restart,
                                          .money = store->Money(),
                                          .income = player.Income()});
            }
            Follow(*store, followed);
        }
    }

    struct Following {
        // Negative until the store has been seen open.
        int opening = -1;
        // Seconds of play.
        double since = 0;
        double lastPurchase = 0;
        // The purchases while it was locked, at the last glance, and in the glance when it opened.
        int before = 0;
        int purchases = 0;
        int atOpening = 0;
    };

    void Follow(const Store& store, Following& followed) {
        Playthrough::Opening& opening = notes.openings[followed.opening];
        double age = played - followed.since;
        // The age is stored once for each row after the first, so a jump from one row to three in
        // a glance stores it twice.
        size_t rows = std::min(store.UnlockedTills().size(), store.UnlockedItems().size());
        while (opening.rows.size() + 1 < rows) opening.rows.push_back(age);
        // Rows are still recorded after the early game; the figures below are not touched any
        // more.
        if (age > kEarlyGame) return;
        if (int purchases = Purchases(store); purchases != followed.purchases) {
            followed.purchases = purchases;
            followed.lastPurchase = played;
        }
        opening.longestWithoutBuying = std::max(opening.longestWithoutBuying, played - followed.lastPurchase);
        // Lets the last glance of the early game through: if that lasted 600 seconds, age 598
        // would return here and 600 would go on.
        if (age + kGlance <= kEarlyGame) return;
        opening.share = StoreModel(store).Income() / player.Income();
        // With 0 purchases before, 12 at the opening and 40 by now, 0.3 of them were made at once.
        // The maximum keeps the divisor from being 0.
        opening.boughtAtOnce = static_cast<double>(followed.atOpening - followed.before) /
                               std::max(1, followed.purchases - followed.before);
    }

    void Reach(const std::string& milestone) {
        // Called at each glance while the condition holds, so only the first time is kept.
        if (!notes.TimeOf(milestone)) notes.milestones.push_back({milestone, Now()});
    }

    // Members are initialised in the order they are declared, so `trial` has to stay above this
    // one, and this one above `player`.
    Ref<Business> business = trial.GetBusiness();
    Player player{business};
    Playthrough notes;
    double lastAffordable = 0;
    double lastBought = 0;
    double played = 0;
    std::map<int, Following> followings;
    std::string restart;
};

// What the current store sells while `pass` runs, wherever the money then is.
template <class Pass>
double Sales(const Trial::Setup& setup, const std::string& save, Pass pass) {
    // A new trial for each call, so that the two sides of a comparison start from the same save.
    Trial trial(setup, save);
    Store& store = *trial.GetBusiness()->CurrentStore();
    store.EarningBonusTimer().Stop();
    auto takings = [&store] {
        // Money that still lies in the tills or with the manager counts as sold. The store's own
        // sum is divided by the bonus so that it can be added to theirs.
        double total = store.StoreMoney() / store.EarningBonus() + store.GetManager()->Money();
        for (const auto& till : store.Tills()) total += till->Money();
        return total;
    };
    double before = takings();
    pass(trial, store);
    return takings() - before;
}

// Lets time pass in one way or the other from trend to trend, arranging the tills for each.
auto ThroughTrends(int trends, void (Trial::*pass)(double)) {
    return [=](Trial& trial, Store& store) {
        for (int trend = 0; trend < trends; ++trend) {
            // The tills are arranged first, and the extra second below carries the time past the
            // refresh, so the next round meets the new trend.
            Player::FollowTrends(store);
            (trial.*pass)(store.GetTrends()->SecondsToRefresh() + 1);
        }
    };
}

}  // namespace

std::optional<double> Playthrough::TimeOf(const std::string& milestone) const {
    auto found = std::ranges::find(milestones, milestone, &Milestone::name);
    return found != milestones.end() ? std::optional(found->time) : std::nullopt;
}

Playthrough PlayOneSitting(const Trial::Setup& setup, double seconds) {
    Observer observer(setup);
    observer.Visit(seconds);
    return observer.Finish();
}

Playthrough PlayOn(const Trial::Setup& setup, const Playthrough::Opening& opening, double seconds) {
    Observer observer(setup, opening.restart);
    observer.PlayUntilOpen(opening.index);
    // Plays to the end because the store in question may be the last one, and the visit would
    // otherwise stop before it began.
    observer.Visit(seconds, true);
    return observer.Finish();
}

Playthrough PlayDaily(const Trial::Setup& setup, int mostDays) {
    Observer observer(setup);
    for (int visit = 0; visit < 3 * mostDays; ++visit) {
        observer.Visit(kVisit);
        if (observer.HasEveryStore()) break;
        observer.NoteRestart();
        // The gaps run from the start of one visit to the start of the next, so five hours leave 4
        // hours 50 minutes away.
        observer.trial.Leave(kBetweenVisits[visit % 3] - kVisit);
    }
    return observer.Finish();
}

double WatchedToAway(const Trial::Setup& setup, const std::string& save) {
    double watched = Sales(setup, save, ThroughTrends(4, &Trial::Watch));
    return watched / Sales(setup, save, ThroughTrends(4, &Trial::Leave));
}

double FollowingToIgnoring(const Trial::Setup& setup, const std::string& save) {
    double seconds = 0;
    double following = Sales(setup, save, [&](Trial& trial, Store& store) {
        // Starting from minus the lifetime and adding it again at the end leaves the time that
        // passed, from 5000 to 8000 being 3000. The second run is then left alone for just as
        // long, with the tills as they were saved.
        seconds = -trial.GetBusiness()->Lifetime();
        ThroughTrends(48, &Trial::Leave)(trial, store);
        seconds += trial.GetBusiness()->Lifetime();
    });
    return following / Sales(setup, save, [&](Trial& trial, Store&) { trial.Leave(seconds); });
}

double MostMoneyInAYear(const Trial::Setup& setup, const std::string& save) {
    Trial trial(setup, save);
    Ref<Business> business = trial.GetBusiness();
    double most = 0;
    for (int day = 0; day < 365; ++day) {
        trial.Leave(kDay);
        for (const auto& store : business->Stores()) {
            // Looked at before Tend spends it, so the figure is what a day away has piled up.
            most = std::max(most, store->Money());
            // The Player works from the current store, so each one has to be made current before
            // its turn.
            business->SetCurrentStore(store);
            Player(business).Tend();
        }
        trial.Watch(kGlance);
    }
    return most;
}

}  // namespace vestiq
