/*
 * Draws uniform floats and integers and splits a total into shuffled, near-equal parts, all from
 * one shared generator.
 */
#include "Utility/RandomUtility.h"

namespace Varnel {

float RandomUtility::RandomFloat(float a, float b) {
    return a + Generator().Value() * (b - a);
}

int RandomUtility::RandomInt(int min, int max) {
    return Generator().Range(min, max);
}

std::vector<int> RandomUtility::DistributeN2M(int N, int M) {
    if (N <= 0 || M <= 0) return {};
    std::vector<int> parts(static_cast<std::size_t>(M), 0);
    if (M < N) {
        // N = 10 and M = 4 start each part at 2 and leave 2 units for the loop below.
        int each = N / M;
        for (int& p : parts) p = each;
        N -= M * each;
    }
    for (int i = 0; i < N; ++i) parts[static_cast<std::size_t>(i)] += 1;
    ShuffleList(parts);
    return parts;
}

}  // namespace Varnel
