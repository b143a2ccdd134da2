#pragma once
#include "platform/scene/Component.h"

namespace platform {

// On a panel that opens inside a ScrollView (a dialogue over a long list): each time it is
// shown, the view scrolls the least that brings it whole into view, wherever it was scrolled.
class RevealWhenShown final : public Component {
protected:
    void onActivated() override;
};

}  // namespace platform
