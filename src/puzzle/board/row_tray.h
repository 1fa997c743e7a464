#pragma once

#include "core/prelude.h"
#include "engine/scene/object.h"

namespace game {

class BroxBaseBlock;
class SlabRenderer;

/// The wooden tray under the holding row, on a child of it. It stretches to hold the holes wherever they are.
class RowTray : public Component {
public:
    explicit RowTray(const BroxBaseBlock& row);
    void OnLateUpdate() override;

private:
    /// Goes this share of the way to where it belongs.
    void Fit(float share);

    const BroxBaseBlock& row;
    SlabRenderer& slab;
};

} // namespace game
