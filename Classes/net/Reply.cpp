/*
 * Passes refusals on to be shown, and reads the routing parts back out of the tag.
 */
#include "Classes/net/Reply.h"

#include "Classes/net/ErrorMessage.h"

bool Reply::okOrShowError() const {
    showError();
    return ok();
}

void Reply::showError() const {
    if (errorCode() != 0) ErrorMessage(root()).show();
}

RoutingTag Reply::route() const {
    // A tag that cannot be split leaves these defaults.
    RoutingTag route;
    SplitTag(route.service, route.kind, &route.param, m_tag);
    return route;
}
