#pragma once
#include "platform/scene/Script.h"
#include "platform/ui/Text.h"

namespace levels {

// On the finish menu panel: while it shows, the coin balance under "coin", grouped "#,##0",
// with the reward just paid in it. Read each frame, since a parking bay shows the panel before
// it pays.
class FinishBalance final : public platform::Script {
public:
    std::string_view className() const override { return "FinishBalance"; }
    void reflect(platform::Reflection& r) override;

    platform::Ref<platform::Text> balance;

protected:
    void frame() override;
};

}  // namespace levels
