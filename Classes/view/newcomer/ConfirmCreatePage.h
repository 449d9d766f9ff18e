#pragma once

#include "tavixsupport/ui/layout/LayoutBinder.h"

class Reply;

/// Asks for the new hero's name, offering random ones, and has the server create the hero.
class ConfirmCreatePage : public engine::WidgetLayer {
public:
    static ConfirmCreatePage* create(int selectedRole) { return engine::create<ConfirmCreatePage>(selectedRole); }
    bool init(int selectedRole);

private:
    void ChangeNameOk();
    void ChangeNameCancel();
    void randNameCallback();
    void closeBtnCallback();
    void OnCreateCallBack(const Reply& reply);

    LayoutBinder m_layout;
    int m_selectedRole = 1;
};
