#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Registered.h"

namespace gabblo {

/// Places its object's active children, every frame.
class LayoutGroup : public Component, public Registered<LayoutGroup> {
public:
    Vec2 padding;             ///< on each side
    Vec2 alignment{0.5f};     ///< where the children gather, as shares from the bottom-left corner
    bool fitContent = false;  ///< grows its own object around the children, along the axis in which they run

    /// Lays out every group at or below `root` now, the innermost first.
    static void Rebuild(Object& root);

    /// For the frame loop.
    static void RebuildAll();

protected:
    virtual void Arrange(const std::vector<Object*>& children) = 0;

    /// The top-left corner of content of this size, from the top-left corner of this object.
    Vec2 ContentOrigin(Vec2 contentSize, int runningAxis);
    static void Place(Object& child, Vec2 topLeft);

private:
    void Apply();
};

/// Children keep their own sizes, in a row from the left or a column from the top.
class StackLayout : public LayoutGroup {
public:
    enum class Direction { Row, Column };

    Direction direction = Direction::Row;
    float spacing = 0;

protected:
    void Arrange(const std::vector<Object*>& children) override;
};

/// Children take the cell's size, row by row from the top-left.
class GridLayout : public LayoutGroup {
public:
    Vec2 cellSize{100};
    Vec2 spacing;
    int columns = 1;

protected:
    void Arrange(const std::vector<Object*>& children) override;
};

}  // namespace gabblo
