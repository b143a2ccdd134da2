/*
 * Picks the lit program for a draw and compiles it the first time its combination of look, shading
 * flags and texture is asked for. The combination indexes a fixed table of slots. Each slot also
 * notes the view it was last used in, which tells the caller when to set the view's uniforms
 * again.
 */
#include "platform/render/gl/LitPrograms.h"

#include <string>
#include <string_view>
#include <vector>

#include "platform/render/gl/DrawLists.h"
#include "platform/render/gl/SceneShaders.h"

namespace platform {
namespace {

// A stage of the lit program with its light counts, the given switches and the lamps' code after
// its version line.
std::string source(std::string_view stage, const std::vector<std::string_view>& switches) {
    // GLSL wants #version ahead of other code, so the defines go in after the first line.
    const std::size_t line = stage.find('\n') + 1;
    std::string defines = "#define MAX_LIGHTS " + std::to_string(SceneShaders::kMaxLights) +
                          "\n#define PIXEL_LAMP_SLOTS " + std::to_string(SceneShaders::kPixelLamps) + "\n";
    for (std::string_view name : switches) defines += "#define " + std::string(name) + " 1\n";
    return std::string(stage.substr(0, line)) + defines + SceneShaders::kLamps + std::string(stage.substr(line));
}

}  // namespace

GlShader& LitPrograms::use(Look look, unsigned shading, bool textured, bool& fresh) {
    // `shading` must be below kShadings. Matte (1) with shading 5 and a texture gives (1 * 8 + 5)
    // * 2 + 1 = 27.
    Slot& slot = slots_[(static_cast<std::size_t>(look) * kShadings + shading) * 2 + (textured ? 1 : 0)];
    if (!slot.program) {
        // In the order of the Look values, which index it.
        constexpr std::string_view kLookNames[kLooks] = {"GLOSSY", "MATTE", "CUTOUT"};
        std::vector<std::string_view> switches{kLookNames[look]};
        if (shading & DrawLists::kPixelLamps) switches.push_back("PIXEL_LAMPS");
        if (shading & DrawLists::kShadowed) switches.push_back("SHADOWED");
        if (shading & DrawLists::kFogged) switches.push_back("FOGGED");
        if (textured) switches.push_back("TEXTURED");
        std::string name = "lit";
        for (std::string_view s : switches) name += " " + std::string(s);
        slot.program = std::make_unique<GlShader>(name, source(SceneShaders::kLitVertex, switches),
                                                  source(SceneShaders::kLitFragment, switches));
    }
    // Compared before the slot is stamped. A new slot holds -1, so its first use is fresh even in
    // view 0.
    fresh = slot.view != view_;
    slot.view = view_;
    slot.program->use();
    return *slot.program;
}

}  // namespace platform
