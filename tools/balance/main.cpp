/*
 * Reads the command line, plays the economy through and prints the findings. Report starts with a
 * single sitting and its comparisons, then goes on to the daily game, whose save and openings feed
 * the further runs. The plot needs both playthroughs, so it comes last and is left out when no
 * days are played.
 */
#include <algorithm>
#include <fstream>
#include <numeric>
#include <sstream>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "balance/plot.h"

namespace vestiq {
namespace {

std::string TimeText(double seconds) {
    if (seconds < 3 * kMinute) return fmt::format("{:.0f} s", seconds);
    if (seconds < 4 * kHour) return fmt::format("{:.1f} min", seconds / kMinute);
    return fmt::format("{:.1f} days", seconds / kDay);
}

void PrintMilestones(std::string_view title, const Playthrough& run) {
    fmt::print("{}\n", title);
    for (const auto& [name, time] : run.milestones) fmt::print("  {:>10}  {}\n", TimeText(time), name);
    // The total is worked out once, when the lambda is made. The numbers passed in below must
    // follow the order of the bottleneck enumeration, which the playthrough uses as its index.
    auto share = [&, all = std::reduce(run.bottlenecks.begin(), run.bottlenecks.end())](int which) {
        return 100 * run.bottlenecks[which] / all;
    };
    fmt::print("  held back by tills {:.0f}%, items {:.0f}%, the manager {:.0f}%, customers {:.0f}% of the time\n",
               share(0), share(1), share(2), share(3));
}

// Plays a new sitting from the start for each moment, and both comparisons then set out from the
// save it ends with.
void PrintComparisons(const Trial::Setup& setup, std::initializer_list<double> moments) {
    for (double moment : moments) {
        std::string save = PlayOneSitting(setup, moment).save;
        fmt::print("  after {}: watched it sells {:.0f}% of what it sells away; following the trends pays x{:.2f}\n",
                   TimeText(moment), 100 * WatchedToAway(setup, save), FollowingToIgnoring(setup, save));
    }
}

std::string RowsText(const std::vector<double>& rows) {
    std::string text;
    // The first entry is the age at which the second row was complete, so entry i stands for row i
    // + 2. Ages of 0, 40 and 90 seconds give ", 3 after 40 s, 4 after 90 s"; the fifth row is the
    // last one told.
    for (size_t i = 1; i < rows.size() && i < 4; ++i) text += fmt::format(", {} after {}", i + 2, TimeText(rows[i]));
    return text.empty() ? ", no third row" : text;
}

void PrintOpening(std::string_view how, const Playthrough::Opening& opening) {
    fmt::print(
        "  {} {}: tills and items{}; in its first ten minutes at most {} without a purchase in it, {:.0f}% of "
        "them at once, and then it earns {:.0f}% of the location\n",
        opening.store, how, RowsText(opening.rows), TimeText(opening.longestWithoutBuying), 100 * opening.boughtAtOnce,
        100 * opening.share);
}

// A store that opens in a rich location in the daily game, played again without the break before it.
void PrintOpenings(const Trial::Setup& setup, const Playthrough& daily) {
    fmt::print("Without the break before a second store opens\n");
    for (const auto& opening : daily.openings) {
        // No restart means that the store opened before the first break, so there is no break to
        // take away.
        if (opening.restart.empty()) continue;
        // The share and the part bought at once are filled in as kEarlyGame ends, so the replay
        // has to last at least that long; the 20 minutes more give later rows time to appear.
        Playthrough on = PlayOn(setup, opening, kEarlyGame + 20 * kMinute);
        // The replay may take notes on other stores too, so the opening is looked up by name.
        const auto& again = *std::ranges::find(on.openings, opening.store, &Playthrough::Opening::store);
        PrintOpening(
            fmt::format("(at {} with {:.1e} and {:.1e} a second)", TimeText(again.time), again.money, again.income),
            again);
    }
}

void Report(const Trial::Setup& setup, int days, const std::string& plotFile) {
    Playthrough sitting = PlayOneSitting(setup, 2 * kHour);
    PrintMilestones("One sitting", sitting);
    fmt::print("  in the first 15 minutes at most {} with nothing to buy, and {} between purchases\n",
               TimeText(sitting.longestWithNothingToBuy), TimeText(sitting.longestWithoutBuying));
    for (const auto& opening : sitting.openings) PrintOpening("(as it opened)", opening);
    PrintComparisons(setup, {3 * kMinute, 15 * kMinute, 45 * kMinute, 90 * kMinute});
    // Zero days asks for the first sitting alone, so the longer runs below are skipped.
    if (days == 0) return;

    Playthrough daily = PlayDaily(setup, days);
    PrintMilestones("Ten minutes three times a day", daily);
    fmt::print("  {} visits, {} of them without a purchase\n", daily.visits, daily.visitsWithoutBuying);
    fmt::print("  the most money in a year more: {:.1e}\n", MostMoneyInAYear(setup, daily.save));
    PrintOpenings(setup, daily);
    if (plotFile.empty()) return;
    World forTheNumberTexts;
    std::ofstream(plotFile) << Plot(sitting, daily);
}

}  // namespace
}  // namespace vestiq

int main(int argc, char** argv) {
    vestiq::Trial::Setup setup;
    int days = 40;
    std::string gameDataFile, plotFile;
    CLI::App app("Plays Vestiq's economy without a screen, and says when each milestone is reached.");
    app.add_option("--gamedata", gameDataFile, "A game-data document to try over the built-in records")
        ->check(CLI::ExistingFile);
    app.add_option("--seed", setup.seed, "Chooses the customers and the trends")->check(CLI::Range(0, 100'000));
    app.add_option("--days", days, "The most days to play; 0 for the first sitting alone")->check(CLI::Range(0, 365));
    app.add_option("--plot", plotFile, "An SVG file to draw the income in");
    // Returns from main here, with the parser's exit code, after a help request or a value that
    // fails its check.
    CLI11_PARSE(app, argc, argv);

    // Reads the whole file into one string. Without the option, the setup keeps the game data it
    // started with.
    if (!gameDataFile.empty()) setup.gameData = (std::ostringstream() << std::ifstream(gameDataFile).rdbuf()).str();
    vestiq::Report(setup, days, plotFile);
}
