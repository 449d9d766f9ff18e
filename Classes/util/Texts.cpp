/*
 * Resolves the key through `g_Text` before the toast is shown.
 */
#include "Classes/util/Texts.h"

#include "tavixsupport/ui/control/KxTweenText.h"

void g_ShowToast(const std::string& key) {
    KxTweenText::show(g_Text(key));
}
