#pragma once

#include "Classes/util/Sounds.h"
#include "engine/scene/Layer.h"

/// The goods screen: props, shop and treasure pieces.
class ItemLayer : public engine::Layer {
public:
    static constexpr int kPropsTab = 1;
    static constexpr int kShopTab = 2;
    static constexpr int kPiecesTab = 3;

    static constexpr int kFromHub = 1;  ///< The hub's bar stays in sight, and is the way out.
    static constexpr int kFromMap = 2;  ///< With a return button.

    static ItemLayer* create(int tab, int mode) { return engine::create<ItemLayer>(tab, mode); }
    bool init(int tab, int mode);

    /// Shows a dialog of one of the tabs over the goods screen and whatever lies beside it, the hub's bar included.
    static void showDialog(engine::Node& tabLayer, engine::Node* dialog);

    /// Makes the dialog of the thing with this id, as a tap on the thing does, and shows it as above.
    template <class Dialog>
    static void openDialog(engine::Node& tabLayer, Dialog* dialog) {
        g_PlaySoundPress(0);
        if (!dialog) return;
        showDialog(tabLayer, dialog);
        dialog->uiInit();
    }
};
