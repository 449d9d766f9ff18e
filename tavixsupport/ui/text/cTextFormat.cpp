/*
 * Keeps a format's callbacks and passes run events on to them in the order of registration.
 */
#include "tavixsupport/ui/text/cTextFormat.h"

#include <algorithm>

void cTextFormat::RegCallback(iTextCallback* callback) {
    if (callback) m_callbacks.push_back(callback);
}

void cTextFormat::UnregCallback(iTextCallback* callback) {
    const auto found = std::find(m_callbacks.begin(), m_callbacks.end(), callback);
    if (found != m_callbacks.end()) m_callbacks.erase(found);
}

bool cTextFormat::callAll(bool (iTextCallback::*event)(cSegmentProperty*), cSegmentProperty* run) const {
    if (!run) return false;
    bool result = false;
    // The loop walks a copy, so a callback may register or unregister meanwhile; `|=` does not
    // stop at the first true.
    for (iTextCallback* callback : std::vector(m_callbacks)) result |= (callback->*event)(run);
    return result;
}
