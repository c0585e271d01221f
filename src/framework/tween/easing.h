#pragma once

// Easing curves. Each takes the time t into a run of length d, and goes from b to b + c.
namespace vestiq::easing {

// A family is made from one shape that accelerates from 0 to 1: Out is its mirror image, and InOut is half of each.
template <float (*Shape)(float), float (*HalfShape)(float) = Shape>
struct Family {
    static float In(float t, float b, float c, float d) { return b + c * Shape(t / d); }
    static float Out(float t, float b, float c, float d) { return b + c * (1 - Shape(1 - t / d)); }
    static float InOut(float t, float b, float c, float d) {
        float u = 2 * t / d;
        return b + c / 2 * (u < 1 ? HalfShape(u) : 2 - HalfShape(2 - u));
    }
};

template <int N>
float PowerShape(float u) {
    if constexpr (N == 0) {
        return 1;
    } else {
        return u * PowerShape<N - 1>(u);
    }
}

float SineShape(float u);
float ExpoShape(float u);
float CircShape(float u);
float ElasticShape(float u);
float ElasticHalfShape(float u);
float BackShape(float u);
float BackHalfShape(float u);
float BounceShape(float u);

using Quad = Family<PowerShape<2>>;
using Cubic = Family<PowerShape<3>>;
using Quart = Family<PowerShape<4>>;
using Quint = Family<PowerShape<5>>;
using Sine = Family<SineShape>;
using Expo = Family<ExpoShape>;
using Circ = Family<CircShape>;
using Elastic = Family<ElasticShape, ElasticHalfShape>;
using Back = Family<BackShape, BackHalfShape>;
using Bounce = Family<BounceShape>;

}  // namespace vestiq::easing
