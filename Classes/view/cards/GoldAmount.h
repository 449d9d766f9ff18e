#pragma once

#include "tavixsupport/ui/layout/LayoutBinder.h"

/// Shows an amount of gold. One above `largestPlain` is shown in tens of thousands, with the mark that says so.
inline void g_ShowGoldAmount(const LayoutBinder& layout, const char* label, const char* mark, int64_t amount,
                             int64_t largestPlain = 99'999) {
    const bool shortened = amount > largestPlain;
    layout.setNumber(label, shortened ? amount / 10'000 : amount);
    layout.setVisible(mark, shortened);
}
