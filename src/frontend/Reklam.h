#pragma once
#include <memory>

#include "platform/scene/Script.h"

namespace platform {
class InterstitialAd;
}

namespace frontend {

// The full-screen advert of its scene: created and loaded once when the scene starts; nothing
// asks for another until the scene starts again.
class Reklam final : public platform::Script {
public:
    Reklam();
    ~Reklam() override;
    std::string_view className() const override { return "Reklam"; }
    void reflect(platform::Reflection& r) override;

    // Shows the advert if it has loaded; otherwise nothing, and the request is not remembered.
    void showInterstitialAd();

    const platform::InterstitialAd* advert() const { return interstitial.get(); }

protected:
    void start() override;

private:
    std::unique_ptr<platform::InterstitialAd> interstitial;
};

}  // namespace frontend
