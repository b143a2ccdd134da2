#include "scenes/GarageSectionLayout.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "platform/scene/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Reflow.h"
#include "platform/ui/ScrollView.h"
#include "scenes/GarageMenus.h"
#include "scenes/UiParts.h"

namespace scenes {
namespace {

using glm::vec2;

// The compact panel's top row, which holds the close button, and the room left below the rest.
constexpr float kCloseRow = 150;
constexpr float kFoot = 30;

// A part of a panel as built, along y: its top and foot, and how much taller it is compact.
struct Part {
    platform::RectTransform* rect;
    float top, foot, grows;
};

void reflowPanel(platform::SceneObject& panel, platform::SceneObject& close) {
    std::vector<Part> parts;
    std::vector<platform::RectTransform*> dialogues;  // hidden as built
    for (const auto& child : panel.children()) {
        auto* rect = child->get<platform::RectTransform>();
        if (child.get() == &close || !rect) continue;
        if (!child->activeSelf()) {
            dialogues.push_back(rect);
            continue;
        }
        const float half = rect->sizeDelta.y / 2;
        const auto* grid = child->get<platform::Reflow>();
        parts.push_back({rect, rect->anchoredPosition.y - half, rect->anchoredPosition.y + half,
                         grid ? grid->narrowSize.y - rect->sizeDelta.y : 0});
    }
    if (parts.empty()) return;
    // A grid keeps its top and what lies below it moves down by what it grows.
    std::vector<float> down(parts.size(), 0);
    float top = std::numeric_limits<float>::max(), foot = std::numeric_limits<float>::lowest();
    for (std::size_t i = 0; i < parts.size(); ++i) {
        for (const Part& grid : parts)
            if (grid.grows > 0 && parts[i].top >= grid.foot) down[i] += grid.grows;
        top = std::min(top, parts[i].top + down[i]);
        foot = std::max(foot, parts[i].foot + down[i] + parts[i].grows);
    }
    const vec2 size{kCompactSectionPanelWidth, kCloseRow + foot - top + kFoot};
    const float shift = kCloseRow - size.y / 2 - top;

    auto& compact = panel.add<platform::Reflow>();
    compact.room = ui::kDesignCanvas;
    compact.narrowSize = size;
    compact.page = *panel.get<platform::ScrollView>();
    for (std::size_t i = 0; i < parts.size(); ++i)
        compact.moves.push_back({*parts[i].rect, {0, down[i] + shift + parts[i].grows / 2}});
    auto& closeRect = *close.get<platform::RectTransform>();
    const vec2 corner = -size / 2.0f + vec2(kCloseRow / 2);
    ui::movesWhenCompact(compact, close, corner - closeRect.anchoredPosition);
    // A dialogue opens right below the close button: brought into view, it only ever scrolls the
    // panel back up, so the close button never goes up under the banner.
    for (platform::RectTransform* dialogue : dialogues) {
        const float top = -size.y / 2 + kCloseRow;
        compact.moves.push_back({*dialogue, {0, top + dialogue->sizeDelta.y / 2 - dialogue->anchoredPosition.y}});
    }
}

}  // namespace

void reflowSectionPanels(const std::array<GarageSectionSlot, kGarageSectionCount>& sections) {
    for (const GarageSectionSlot& slot : sections) reflowPanel(*slot.panel, *slot.close);
}

}  // namespace scenes
