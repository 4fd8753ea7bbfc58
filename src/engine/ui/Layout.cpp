/*
 * Gives a group's active children their places, from sizes read off their rectangles. A pass runs
 * the groups innermost first; each hands its children to Arrange, which measures them, asks
 * ContentOrigin where to begin and calls Place on each. ContentOrigin may resize the group's own
 * object, which is why inner groups go before the outer ones that read their size.
 */
#include "engine/ui/Layout.h"

namespace gabblo {
namespace {

template <class Groups, class Visit>
void InnermostFirst(const Groups& outermostFirst, Visit visit) {
    for (auto group = outermostFirst.rbegin(); group != outermostFirst.rend(); ++group) visit(**group);
}

}  // namespace

void LayoutGroup::Rebuild(Object& root) {
    InnermostFirst(root.GetAllInChildren<LayoutGroup>(Search::IncludeInactive),
                   [](LayoutGroup& group) { group.Apply(); });
}

void LayoutGroup::RebuildAll() {
    // A group is nearly always created before those inside it; where not, the next frame settles it.
    InnermostFirst(All(), [](LayoutGroup& group) {
        if (group.IsActiveAndEnabled()) group.Apply();
    });
}

void LayoutGroup::Apply() {
    std::vector<Object*> children = Owner().Children();
    std::erase_if(children, [](const Object* child) { return !child->IsActiveSelf(); });
    Arrange(children);
}

Vec2 LayoutGroup::ContentOrigin(Vec2 contentSize, int runningAxis) {
    const Vec2 needed = contentSize + 2.0f * padding;
    // Content 300 wide with padding 10 needs 320, so an object 250 wide grows by 70. This comes
    // before the spare room is measured, which is then 0 along this axis.
    if (fitContent) Owner().rect.sizeDelta[runningAxis] += needed[runningAxis] - Owner().Size()[runningAxis];

    const Vec2 spare = Owner().Size() - needed;
    // y points up while the content hangs from the top, so alignment.y counts from the other end:
    // with 100 to spare and 0.25, the content starts 75 below the padding.
    return {padding.x + spare.x * alignment.x, -padding.y - spare.y * (1 - alignment.y)};
}

void LayoutGroup::Place(Object& child, Vec2 topLeft) {
    RectTransform& rect = child.rect;
    rect.anchorMin = rect.anchorMax = {0, 1};
    // The anchored position is the pivot's: for a 100 by 40 child pivoted at its middle, that is
    // 50 right of and 20 below its top-left corner.
    rect.anchoredPosition = topLeft + rect.sizeDelta * (rect.pivot - Vec2(0, 1));
}

void StackLayout::Arrange(const std::vector<Object*>& children) {
    const int along = direction == Direction::Row ? 0 : 1;
    const int across = 1 - along;
    const Vec2 forward(1, -1);

    Vec2 content;
    for (const Object* child : children) {
        content[along] += child->rect.sizeDelta[along] + (child == children.front() ? 0 : spacing);
        content[across] = std::max(content[across], child->rect.sizeDelta[across]);
    }

    Vec2 cursor = ContentOrigin(content, along);
    const float share = across == 0 ? alignment.x : 1 - alignment.y;
    for (Object* child : children) {
        Vec2 topLeft = cursor;
        topLeft[across] += forward[across] * share * (content[across] - child->rect.sizeDelta[across]);
        Place(*child, topLeft);
        cursor[along] += forward[along] * (child->rect.sizeDelta[along] + spacing);
    }
}

void GridLayout::Arrange(const std::vector<Object*>& children) {
    const int count = static_cast<int>(children.size());
    const Vec2 step = cellSize + spacing;
    // Rows round up, so 7 children in 3 columns make 3 rows; columns must not be 0.
    const Vec2 cells(columns, (count + columns - 1) / columns);
    const Vec2 origin = ContentOrigin(glm::max(cells * step - spacing, 0.0f), 1);

    for (int i = 0; i < count; ++i) {
        children[i]->rect.sizeDelta = cellSize;
        Place(*children[i], origin + step * Vec2(i % columns, -(i / columns)));
    }
}

}  // namespace gabblo
