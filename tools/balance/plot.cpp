/*
 * Turns two recorded runs into one SVG picture, one chart above the other. Each Chart first fixes
 * its scales from the samples, then builds its markup in one string, to which the grid, the income
 * lines and the milestones are added in turn. SVG paints in document order, so what is added later
 * lies on top.
 */
#include "balance/plot.h"

#include <cmath>

#include <fmt/format.h>

#include "simulation/money_formatter.h"

namespace vestiq {
namespace {

constexpr double kLeft = 70;
constexpr double kWidth = 800;
constexpr double kHeight = 250;
constexpr const char* kLocationColors[] = {"#43C463", "#3D9BF5", "#9B6BF2", "#F2605A"};

// Income on a scale of powers of ten, against time.
class Chart {
public:
    Chart(const Playthrough& run, double top, double unit, double tick) : run(run), top(top), unit(unit), tick(tick) {
        // The axis ends on a whole tick. The 0.01 forgives a run that overshoots by up to a
        // hundredth of one: with ticks of 900 s, 3605 s gives 4.006 - 0.01, so the axis ends at
        // 3600 and not at 4500. There must be at least one sample.
        end = std::ceil(run.samples.back().time / (unit * tick) - 0.01) * unit * tick;
        double most = std::ranges::max(run.samples, {}, &Playthrough::Sample::income).income;
        // Rounded up to a multiple of three, so that the top is a grid line: a peak of 2.5e7 has a
        // logarithm of 7.4 and gives 9.
        decades = 3 * std::ceil(std::log10(most) / 3);
    }

    std::string Draw(std::string_view title) {
        svg = fmt::format(R"(<text x="{}" y="{}" font-size="16" font-weight="bold">{}</text>)", kLeft, top - 14, title);
        DrawGrid();
        DrawIncome();
        DrawMilestones();
        return svg;
    }

private:
    double X(double time) const { return std::round(kLeft + kWidth * time / end); }
    double Y(double income) const {
        // An income below 1 is drawn on the base line, which also keeps zero out of the logarithm.
        // With 9 decades, 1000 stands a third of the way up.
        return std::round(top + kHeight * (1 - std::log10(std::max(income, 1.0)) / decades));
    }

    void Line(double x1, double y1, double x2, double y2, const char* color) {
        svg += fmt::format("\n<path d=\"M{} {}L{} {}\" stroke=\"{}\"/>", x1, y1, x2, y2, color);
    }

    void Label(double x, double y, const char* anchor, const std::string& text) {
        svg += fmt::format("\n<text x=\"{}\" y=\"{}\" text-anchor=\"{}\">{}</text>", x, y, anchor, text);
    }

    void DrawGrid() {
        for (double power = 0; power <= decades; power += 3) {
            double income = std::pow(10, power);
            Line(kLeft, Y(income), kLeft + kWidth, Y(income), "#F1E6D0");
            Label(kLeft - 8, Y(income) + 4, "end", FormatMoney("{0:$}/s", income));
        }
        for (double at = 0; at * unit <= end; at += tick)
            Label(X(at * unit), top + kHeight + 18, "middle", fmt::format("{}", at));
    }

    void DrawIncome() {
        for (int location = 0; location < std::ssize(kLocationColors); ++location) {
            std::string points;
            for (const auto& sample : run.samples) {
                std::string point = fmt::format("{},{} ", X(sample.time), Y(sample.income));
                // Points are whole pixels, so a sample can fall on the one before; it is then left
                // out to keep the markup short.
                if (sample.location == location && !points.ends_with(point)) points += point;
            }
            svg += fmt::format("\n<polyline fill=\"none\" stroke=\"{}\" stroke-width=\"2\" points=\"{}\"/>",
                               kLocationColors[location], points);
        }
    }

    void DrawMilestones() {
        for (const auto& [name, time] : run.milestones) {
            if (name.find("prestige") != std::string::npos) Label(X(time), top + kHeight - 4, "middle", "★");
            if (!name.ends_with("opens")) continue;
            Line(X(time), top, X(time), top + kHeight, "#A9AEC4");
            svg += fmt::format("\n<text transform=\"translate({} {}) rotate(-90)\">{}</text>", X(time) - 5,
                               top + kHeight - 20, name);
        }
    }

    // Not a copy, so the run must outlive the chart.
    const Playthrough& run;
    double top, unit, tick, end, decades;
    std::string svg;
};

}  // namespace

std::string Plot(const Playthrough& sitting, const Playthrough& daily) {
    return fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 900 660" font-family="sans-serif" font-size="12" fill="#2B3160">
<rect width="900" height="660" rx="16" fill="#FFF8EC"/>
{}
{}
</svg>
)",
        Chart(sitting, 44, kMinute, 15).Draw("Income in one sitting, by the minute (★ prestige)"),
        Chart(daily, 370, kDay, 2).Draw("Income of the newest location at ten minutes three times a day, by the day"));
}

}  // namespace vestiq
