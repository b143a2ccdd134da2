#pragma once
#include <string_view>

#include "platform/scene/Script.h"
#include "platform/ui/Text.h"

namespace frontend {

// The one rule of the options panel's on/off switches: each press flips a 0/1 option of
// kIntOptions, and the caption reads "NAME: ON" / "NAME: OFF", or the Turkish "AD: AÇIK" /
// "AD: KAPALI" while Turkish is chosen, kept current every frame so a language change reaches it.
class OnOffToggle : public platform::Script {
public:
    void reflect(platform::Reflection& r) override;

    platform::Ref<platform::Text> caption;

    void Toggle();

protected:
    OnOffToggle(std::string_view key, std::string_view english, std::string_view turkish)
        : key_(key), english_(english), turkish_(turkish) {}
    void frame() override;

private:
    std::string_view key_;
    std::string_view english_;
    std::string_view turkish_;
};

}  // namespace frontend
