#pragma once
#include "platform/scene/Script.h"

namespace frontend {

// Cross-promotion buttons: each opens one of our other games' store pages (the advert settings'
// three cards) in the desktop's browser.
class AdsOwn final : public platform::Script {
public:
    std::string_view className() const override { return "AdsOwn"; }
    void reflect(platform::Reflection& r) override;

    void AdsMoto();
    void AdsItfaiye();
    void AdsPark();

private:
    void open(int card);
};

}  // namespace frontend
