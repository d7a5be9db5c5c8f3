#pragma once

#include <functional>
#include <vector>

namespace rubble {

/// How long a run of frames took, in milliseconds of wall time.
class FrameTimes {
public:
    /// Calls `frame` and notes its time.
    void Measure(const std::function<void()>& frame);

    int count() const { return static_cast<int>(milliseconds_.size()); }
    /// The time that `percent` of the frames kept within; 100 gives the longest. Zero if there were none.
    float Percentile(int percent) const;

private:
    std::vector<float> milliseconds_;
};

}  // namespace rubble
