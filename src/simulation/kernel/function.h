#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace vestiq {

class JsonArchive;

// A balancing curve of one variable.
struct Function {
    enum class Type { Linear, Exponential, ArcTan, ExponentialWithBonus, LinearWithBonus, Power, LinearCapped };

    Type type = Type::Linear;
    double a = 0;
    double b = 0;
    double c = 0;
    double d = 0;

    double Get(double x) const;
    // The total of the values at 0, 1, ... x. Only Linear and Exponential curves have one.
    double Sum(double x) const;

    void Members(const JsonArchive& json);
};

std::span<const std::string_view> EnumNames(Function::Type);

// A curve of the level whose four parameters are curves of an entity's index.
class Function2 {
public:
    Function2() = default;
    Function2(Function::Type type, Function a, Function b, Function c = {}, Function d = {})
        : a(a), b(b), c(c), d(d), type(type) {}

    Function Get(double index) const;
    double Get(double index, double level) const { return Get(index).Get(level); }
    double Sum(double index, double level) const { return Get(index).Sum(level); }

    void Members(const JsonArchive& json);

private:
    struct Built {
        double index;
        Function curve;
    };

    static constexpr size_t kMaxKeys = 20;

    Function a, b, c, d;
    Function::Type type = Function::Type::Linear;
    // Oldest first.
    mutable std::vector<Built> cache;
};

}  // namespace vestiq
