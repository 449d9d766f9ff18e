#include "Classes/net/Reply.h"

#include "Classes/net/ErrorMessage.h"

bool Reply::okOrShowError() const {
    if (errorCode() != 0) ErrorMessage(root()).show();
    return ok();
}

RoutingTag Reply::route() const {
    RoutingTag route;
    SplitTag(route.service, route.kind, &route.param, m_tag);
    return route;
}
