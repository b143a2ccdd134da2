#pragma once
#include <functional>
#include <string>

#include "platform/scene/Script.h"

namespace platform {

// Runs one public operation of a script every frame, after the cameras have followed what moved
// (in followFrame, so it sees this frame's camera places): for operations a scene wants run
// continually though their script does nothing by itself. Nothing runs while either is inactive.
class FrameCall final : public Script {
public:
    std::string_view className() const override { return "FrameCall"; }

    Ref<Script> target;
    std::string operation;  // as its reflection names it

protected:
    void followFrame() override;

private:
    // The operation, looked up once per target rather than every frame.
    const Script* resolvedFor_ = nullptr;
    std::function<void()> call_;
};

}  // namespace platform
