#pragma once

#include "engine/scene/component.h"

namespace karn {

/// Fades everything in its object's subtree as one.
class CanvasGroup : public Component {
public:
    float alpha = 1;

    void Describe(Fields& fields) override;
};

}  // namespace karn
