/*
 * Evaluates curves given by a type and up to four parameters, and adds up their values over whole
 * steps. Function2 first evaluates its own four curves at an index to build a curve, then keeps
 * that curve for later calls.
 */
#include "simulation/kernel/function.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/log.h"
#include "framework/game_data/json_archive.h"

namespace vestiq {
namespace {

// One for every 25 levels up to 100, then one for every 100.
double Milestones(double level) { return std::floor(std::min(level, 100.0) / 25 + std::max(0.0, level - 100) / 100); }

}  // namespace

double Function::Get(double x) const {
    switch (type) {
        case Type::Linear:
            return a * x + b;
        case Type::Exponential:
            return std::pow(a, x) * b;
        case Type::ArcTan:
            // For a positive a, runs from c at x = 0 towards c + b.
            return c + 2 * std::atan(a * x) * b / std::numbers::pi;
        case Type::ExponentialWithBonus:
            // With d = 10 the first bonus comes at x = 9, since x counts from 0.
            return std::pow(a, x) * b * std::pow(c, std::floor((x + 1) / d));
        case Type::LinearWithBonus:
            // At x = 299 the level is 300, which has passed 4 + 2 = 6 milestones, so the line is
            // multiplied by c six times.
            return std::pow(c, Milestones(x + 1)) * (a * x + b);
        case Type::Power:
            return std::pow(x, a) * b;
        case Type::LinearCapped:
            // The upper bound d is applied last and wins if c is larger.
            return std::min(std::max(a * x + b, c), d);
    }
    return 0;
}

double Function::Sum(double x) const {
    if (type == Type::Linear) return b + (a * x * x * 0.5 + (b + a * 0.5) * x);
    // The closed form would divide 0 by 0 at a = 1. With a = 2, b = 3 and x = 2 it gives 21, which
    // is 3 + 6 + 12.
    if (type == Type::Exponential) return a == 1 ? b * (x + 1) : b * (1 - std::pow(a, x + 1)) / (1 - a);
    if (static_cast<size_t>(type) < EnumNames(type).size()) Log::Error("unsupported");
    return x;
}

void Function::Members(const JsonArchive& json) {
    json.NamedMember("type", type);
    json.Member("a", a);
    json.Member("b", b);
    json.Member("c", c);
    json.Member("d", d);
}

std::span<const std::string_view> EnumNames(Function::Type) {
    static constexpr std::string_view kNames[] = {
        "Linear", "Exponential", "ArcTan", "ExponentialWithBonus", "LinearWithBonus", "Power", "LinearCapped"};
    return kNames;
}

Function Function2::Get(double index) const {
    // A hit does not move the entry, so the curve built first is dropped first, however often it
    // is used.
    if (auto found = std::ranges::find(cache, index, &Built::index); found != cache.end()) return found->curve;
    if (cache.size() >= kMaxKeys) cache.erase(cache.begin());
    return cache.emplace_back(index, Function{type, a.Get(index), b.Get(index), c.Get(index), d.Get(index)}).curve;
}

void Function2::Members(const JsonArchive& json) {
    json.Member("a", a);
    json.Member("b", b);
    json.Member("c", c);
    json.Member("d", d);
    json.Member("type", type);
}

}  // namespace vestiq
