/*
 * Keeps one process-wide setting and one handler; the handler runs on each SetAllowed, even with
 * an unchanged value, and on being installed, so either call may come first.
 */
#include "engine/platform/ScreenSleep.hpp"

#include <utility>

namespace Engine {

namespace {
struct SleepState {
    bool allowed = false;
    std::function<void(bool)> handler;
};
SleepState& S() {
    static SleepState s;
    return s;
}
}  // namespace

bool ScreenSleep::Allowed() { return S().allowed; }

void ScreenSleep::SetAllowed(bool allowed) {
    S().allowed = allowed;
    if (S().handler) S().handler(allowed);
}

void ScreenSleep::SetHandler(std::function<void(bool)> handler) {
    S().handler = std::move(handler);
    if (S().handler) S().handler(S().allowed);
}

}  // namespace Engine
