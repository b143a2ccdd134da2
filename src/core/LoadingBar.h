#pragma once
#include "platform/scene/Script.h"
#include "platform/ui/Image.h"

namespace core {

// On the loading overlay: fills its bar with the progress of the scene load under way.
class LoadingBar final : public platform::Script {
public:
    std::string_view className() const override { return "LoadingBar"; }
    void reflect(platform::Reflection& r) override;

    platform::Ref<platform::Image> bar;  // filled from the left, 0..1

protected:
    void frame() override;
};

}  // namespace core
