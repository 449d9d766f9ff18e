#include "Classes/app/cActionRecovery.h"

#include "Classes/model/cPlayer.h"
#include "Classes/util/TimeText.h"
#include "engine/core/Scheduler.h"

namespace {

constexpr int kMinutesPerStamina = 5;
constexpr int kMinutesPerEnergy = 15;

}  // namespace

cActionRecovery::cActionRecovery()
    : m_stamina{stPlayerData::kMaxStamina, kMinutesPerStamina}, m_energy{stPlayerData::kMaxEnergy, kMinutesPerEnergy} {}

cActionRecovery* cActionRecovery::GetInstance() {
    if (!m_pInstance) m_pInstance = engine::make<cActionRecovery>();
    return m_pInstance;
}

void cActionRecovery::TimeReCovery() {
    ++m_stamina.minutesSinceUpdate;
    ++m_energy.minutesSinceUpdate;
}

void cActionRecovery::update(Resource& resource, int value) {
    // A value beyond 0 to the maximum counts as the nearer bound, or a wait would come out negative or endless.
    const int missingPoints = resource.maximum - std::clamp(value, 0, resource.maximum);
    if (missingPoints > 0 && !m_counting) {
        m_counting = true;
        resource.minutesSinceUpdate = 1;
        engine::Scheduler::instance().schedule({this, &cActionRecovery::TimeReCovery}, kSecondsPerMinute);
    }
    resource.minutesLeft = missingPoints > 0 ? resource.estimate(missingPoints) : 0;
    resource.minutesSinceUpdate = 0;
}

int cActionRecovery::Resource::estimate(int missingPoints) const {
    const auto pointsIn = [&](int minutes) { return (minutes + minutesPerPoint - 1) / minutesPerPoint; };
    const int wholeWait = missingPoints * minutesPerPoint;
    const int intoCurrentPoint = minutesSinceUpdate % minutesPerPoint;

    if (missingPoints == pointsIn(minutesLeft)) return minutesLeft - intoCurrentPoint;
    if (missingPoints > pointsIn(minutesLeft)) return wholeWait - intoCurrentPoint;

    // Points have come back: by the passing of time if the count agrees, otherwise from a prop or a reward.
    const int countedDown = minutesLeft - minutesSinceUpdate;
    return countedDown > 0 && missingPoints == pointsIn(countedDown) ? countedDown : wholeWait - 1;
}
