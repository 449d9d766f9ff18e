/*
 * Turns each stamina or energy value handed in into the minutes until that resource is full, and
 * restarts its minute count at every such update. TimeReCovery advances both counts in between, so
 * the next estimate can tell points that came with time from points gained otherwise. The inline
 * functions at the end reach the one instance, which the first call creates.
 */
#pragma once

#include "engine/core/Ref.h"

/// Estimates, between the server's updates, how many minutes remain until stamina ("action") and energy are full.
class cActionRecovery : public engine::Object {
public:
    cActionRecovery();

    static cActionRecovery* GetInstance();
    static void ReleaseInstance() { m_pInstance.reset(); }

    void SetAction(int stamina) { update(m_stamina, stamina); }
    void SetEnergy(int energy) { update(m_energy, energy); }
    /// As of the last update.
    int GetActionMin() const { return m_stamina.minutesLeft; }
    int GetEnergyMin() const { return m_energy.minutesLeft; }

    /// Counts one minute.
    void TimeReCovery();

private:
    struct Resource {
        int maximum;
        int minutesPerPoint;
        int minutesLeft = 0;
        int minutesSinceUpdate = 0;

        // With 5 minutes per point, 15 minutes left and 5 counted since, 2 missing points give 15
        // - 5 = 10.
        int estimate(int missingPoints) const;
    };

    void update(Resource& resource, int value);

    static inline engine::Ref<cActionRecovery> m_pInstance;

    Resource m_stamina;
    Resource m_energy;
    bool m_counting = false;
};

inline void g_SetAction(int stamina) {
    cActionRecovery::GetInstance()->SetAction(stamina);
}
inline void g_SetEnergy(int energy) {
    cActionRecovery::GetInstance()->SetEnergy(energy);
}
inline int g_GetActionMin() {
    return cActionRecovery::GetInstance()->GetActionMin();
}
inline int g_GetEnergyMin() {
    return cActionRecovery::GetInstance()->GetEnergyMin();
}
inline void ReleaseActionRecovery() {
    cActionRecovery::ReleaseInstance();
}
