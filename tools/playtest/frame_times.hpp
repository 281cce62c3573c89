#pragma once

#include <algorithm>
#include <chrono>
#include <vector>

namespace Playtest {

/// How long some frames took in real time, in milliseconds.
class FrameTimes {
public:
    /// Answers how long this one took.
    template <class Work>
    double Measure(const Work& work) {
        const auto start = std::chrono::steady_clock::now();
        work();
        times_.push_back(std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - start).count());
        return times_.back();
    }

    void Add(double milliseconds) { times_.push_back(static_cast<float>(milliseconds)); }

    /// 0 when nothing was measured.
    double Percentile(int percent) const {
        if (times_.empty()) return 0;
        std::vector<float> times = times_;
        const auto place = times.begin() + (std::ssize(times) - 1) * percent / 100;
        std::ranges::nth_element(times, place);
        return *place;
    }

private:
    std::vector<float> times_;
};

}  // namespace Playtest
