#include <csignal>
#include <ctime>

#include "engine/core/time.hpp"
#include "playtest/command.hpp"
#include "playtest/driver.hpp"

namespace Playtest {
namespace {

/// Has the kernel kill the process, wherever it then is, a moment after a given time of the virtual clock.
class KillTimer : public Owner {
public:
    KillTimer(double virtualSeconds, double realSeconds)
        : due_(Time::Now(TimeBase::Real) + virtualSeconds), realSeconds_(realSeconds) {
        Runtime::Current().On(Stage::Input).Connect(*this, &KillTimer::ArmIfDue);
    }

private:
    void ArmIfDue() {
        if (armed_ || Time::Now(TimeBase::Real) < due_) return;
        armed_ = true;
        sigevent event{};
        event.sigev_notify = SIGEV_SIGNAL;
        event.sigev_signo = SIGKILL;
        // A delay of zero would disarm the timer.
        const itimerspec delay{.it_value = {.tv_nsec = std::clamp(ToInt(realSeconds_ * 1e9), 1, 999'999'999)}};
        timer_t timer{};
        if (timer_create(CLOCK_MONOTONIC, &event, &timer) != 0 || timer_settime(timer, 0, &delay, nullptr) != 0) {
            std::raise(SIGKILL);
        }
    }

    double due_;
    double realSeconds_;
    bool armed_ = false;
};

const Command kKill("kill", [](Driver&, Arguments& arguments, Answer&) {
    const double virtualSeconds = arguments.Number();
    Runtime::Current().Provide(std::make_shared<KillTimer>(virtualSeconds, arguments.NumberOr(0) / 1000));
});

}  // namespace
}  // namespace Playtest
