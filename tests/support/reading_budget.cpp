/*
 * Times a call by the steady clock, which changes to the system time don't disturb.
 */
#include "support/reading_budget.h"

#include <chrono>

namespace rubble {

double SecondsTaken(const std::function<void()>& read) {
    const auto start = std::chrono::steady_clock::now();
    read();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace rubble
