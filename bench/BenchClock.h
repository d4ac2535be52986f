#pragma once

#include <time.h>

#include <algorithm>
#include <vector>

// The clock of the side-by-side benchmarks: this thread's CPU time, so that other processes on a loaded
// machine do not count, and the median of repeated samples.
namespace bench {

inline double ThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

inline double ThreadMs() {
    return 1e3 * ThreadSeconds();
}

inline double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

}  // namespace bench
