#pragma once
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/reflect/Reflection.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Script.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "support/EngineFixture.h"

namespace uitest {

// Records the operations a button runs, in order.
class Panel final : public platform::Script {
public:
    std::string_view className() const override { return "Panel"; }
    void reflect(platform::Reflection& r) override {
        r.operation("Open", this, &Panel::Open);
        r.operation("Close", this, &Panel::Close);
    }
    void Open() { calls.push_back("Open"); }
    void Close() { calls.push_back("Close"); }
    std::vector<std::string> calls;
};

// A screen the size of the reference canvas and canvases without a margin, so canvas units are
// screen pixels.
class UiFixture : public testsupport::EngineFixture {
protected:
    void SetUp() override { engine.system().setScreenSize(2560, 1440); }

    static platform::SceneObject& canvas(platform::Scene& s, const char* name, int sortOrder = 0) {
        platform::SceneObject& o = s.create(name);
        auto& c = o.add<platform::Canvas>();
        c.sortOrder = sortOrder;
        c.safeMargin = 0;
        return o;
    }
    // An element placed by its top-left corner in its parent's rectangle.
    static platform::SceneObject& element(platform::SceneObject& parent, const char* name, glm::vec2 topLeft,
                                          glm::vec2 size) {
        platform::SceneObject& o = parent.addChild(name);
        auto& rt = o.add<platform::RectTransform>();
        rt.anchorMin = rt.anchorMax = rt.pivot = {0, 0};
        rt.anchoredPosition = topLeft;
        rt.sizeDelta = size;
        return o;
    }
    platform::EventSystem& events() { return engine.scenes().running()->system<platform::EventSystem>(); }
};

}  // namespace uitest
