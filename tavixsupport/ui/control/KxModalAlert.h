#pragma once

#include <string>

#include "engine/scene/NineSlice.h"

/// Puts a message with one or two buttons over a layer. A button's callback runs once the alert has gone.
class KxModalAlert {
public:
    using Action = engine::Callback<>;
    using Picture = engine::NineSlice;

    /// The frame, the pressed pictures and the cancel picture may be null; without the last there is one button.
    static void PopupOnLayer(engine::Node* layer, const std::string& message, const std::string& okText,
                             const std::string& cancelText, Picture* background, Picture* frame, Picture* okImage,
                             Picture* okPressedImage, Picture* cancelImage, Picture* cancelPressedImage,
                             const Action& onOk, const Action& onCancel);
    static void PopupOnLayer(engine::Node* layer, const std::string& message, const std::string& okText,
                             Picture* background, Picture* frame, Picture* okImage, const Action& onOk);

    /// These two use the stock pictures.
    static void PopupOnLayer(engine::Node* layer, const std::string& message, const std::string& okText,
                             const std::string& cancelText, const Action& onOk, const Action& onCancel);
    static void PopupOnLayer(engine::Node* layer, const std::string& message, const std::string& okText,
                             const Action& onOk);
};
