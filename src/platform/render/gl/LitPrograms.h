#pragma once
#include <array>
#include <memory>

#include "platform/render/gl/GlShader.h"

namespace platform {

// The lit mesh programs, one for each look and for what its copies' pixels need (the lamps lit at
// each pixel, the sun's shadow, fog, a texture; DrawLists::Shading), each built the first time a
// draw asks for it. A pixel runs no code it has no use for: the software renderer runs both sides
// of a branch, so a switch in a uniform saves nothing.
class LitPrograms {
public:
    enum Look { Glossy, Matte, MatteCutout, kLooks };

    // The program for copies of `look` needing `shading`, textured or not, in use. `fresh` tells
    // whether it is the first use since `nextView`: then the view's uniforms need setting.
    GlShader& use(Look look, unsigned shading, bool textured, bool& fresh);
    // Starts a view: every program's view uniforms are out of date.
    void nextView() { ++view_; }

private:
    static constexpr std::size_t kShadings = 8;  // every combination of DrawLists' three Shading flags
    struct Slot {
        std::unique_ptr<GlShader> program;
        long view = -1;  // the view it last had its uniforms set for
    };
    std::array<Slot, kLooks * kShadings * 2> slots_;
    long view_ = 0;
};

}  // namespace platform
