#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// One row of a list, which is reused for another when it scrolls out of sight.
class TableCell : public Node {
public:
    static constexpr unsigned kNoIndex = ~0u;

    static TableCell* create() { return engine::create<TableCell>(); }

    unsigned index() const { return m_index; }
    void setIndex(unsigned index) { m_index = index; }
    /// Called when the cell leaves its list. Its children stay.
    virtual void reset() { m_index = kNoIndex; }

private:
    unsigned m_index = kNoIndex;
};

}  // namespace engine
