#pragma once

#include <utility>
#include <vector>

#include "platform/core/Random.h"

namespace Varnel {

// Small random helpers. Every draw comes from the process's seedable generator, so a seeded run repeats.
class RandomUtility {
public:
    // a + u * (b - a), u uniform in [0, 1).
    static float RandomFloat(float a, float b);
    // Uniform in [min, max); min when max <= min.
    static int RandomInt(int min, int max);
    // M integers summing to N, as even as possible, shuffled; empty when N <= 0 or M <= 0.
    static std::vector<int> DistributeN2M(int N, int M);

    // Fisher-Yates from the end.
    template <class T>
    static void ShuffleList(std::vector<T>& list) {
        plat::Random& random = Generator();
        for (int i = static_cast<int>(list.size()); i > 1; --i) {
            int j = random.Range(0, i);
            std::swap(list[j], list[i - 1]);
        }
    }

private:
    static plat::Random& Generator() { return plat::Random::Global(); }
};

}  // namespace Varnel
