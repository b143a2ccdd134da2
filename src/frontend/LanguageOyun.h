#pragma once
#include <array>

#include "platform/scene/Script.h"
#include "platform/ui/Text.h"

namespace frontend {

// Sets the world scene's menu texts once, in the language stored under "dilSec"; with no
// language stored the scene's own texts stay.
class LanguageOyun final : public platform::Script {
public:
    std::string_view className() const override { return "LanguageOyun"; }
    void reflect(platform::Reflection& r) override;

    std::array<platform::Ref<platform::Text>, 13> texts;  // the fields text1 .. text13

protected:
    void start() override;
};

}  // namespace frontend
