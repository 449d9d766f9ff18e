#pragma once

#include "engine/widget/Widget.h"

struct ContractCard;
struct stCard;

/// One large card with its quality mark, centred on its position.
class CardPanel : public engine::Widget {
public:
    /// What is shown along the bottom edge.
    enum class Mode { Plain = 0, Stars = 1, Level = 2 };

    static constexpr engine::Size kSize{360, 512};

    static CardPanel* create(const stCard* card, Mode mode) { return engine::create<CardPanel>(card, mode); }
    static CardPanel* create(const ContractCard* card) { return engine::create<CardPanel>(card); }

    bool init(const stCard* card, Mode mode);
    bool init(const ContractCard* card);

private:
    engine::Node* addPicture(int icon, int qualityId);
};
