#pragma once
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/render/Camera.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace testsupport {

// A plain box of `color` placed from its parent's top-left corner, in canvas units.
inline platform::SceneObject& uiBox(platform::SceneObject& parent, const std::string& name, glm::vec2 at,
                                    glm::vec2 size, glm::vec4 color) {
    platform::SceneObject& o = parent.addChild(name);
    auto& rt = o.add<platform::RectTransform>();
    rt.anchorMin = rt.anchorMax = {0, 0};
    rt.pivot = {0, 0};
    rt.anchoredPosition = at;
    rt.sizeDelta = size;
    o.add<platform::Image>().setColor(color);
    return o;
}

// A white text centred in the whole of its parent's rectangle.
inline platform::Text& uiLabel(platform::SceneObject& parent, const std::string& text, float fontSize) {
    platform::SceneObject& o = parent.addChild("Label");
    auto& rt = o.add<platform::RectTransform>();
    rt.anchorMin = {0, 0};
    rt.anchorMax = {1, 1};
    rt.sizeDelta = {0, 0};
    auto& t = o.add<platform::Text>();
    t.setText(text);
    t.setColor({1, 1, 1, 1});
    t.fontSize = fontSize;
    t.alignment = platform::TextAnchor::MiddleCenter;
    return t;
}

// Two cameras at `eye` looking at `target`: "Camera", the main one, and "PictureCamera", which
// draws into the picture "Picture" for a UI image to show.
inline void viewAndPicture(platform::Scene& s, glm::vec3 eye, glm::vec3 target) {
    for (const char* name : {"Camera", "PictureCamera"}) {
        platform::SceneObject& cam = s.create(name);
        cam.transform().setPosition(eye);
        cam.transform().lookAt(target);
        auto& c = cam.add<platform::Camera>();
        if (std::string(name) == "Camera") cam.setTag(platform::Camera::kMainCameraTag);
        else c.renderTexture = "Picture";
    }
}

}  // namespace testsupport
