/*
 * Builds the object paths by which scripts find traffic cars, police cars, lamps and wheels, so
 * the formats here must match the scene hierarchy.
 */
#include "core/SceneNames.h"

namespace core::names {

int trafficCarParentNumber(std::string_view carName) {
    for (std::size_t i = 0; i < kTrafficCarNames.size(); ++i) {
        if (kTrafficCarNames[i] != carName) continue;
        // The first five sit under BotAraba1..5; from "BotCar6" on, parent number = car number + 1.
        return i < 5 ? static_cast<int>(i) + 1 : static_cast<int>(i) + 2;
    }
    return 0;
}

std::string trafficCarPath(std::string_view carName) {
    const int k = trafficCarParentNumber(carName);
    if (k == 0) return {};
    // "BotCar6" becomes "BotCars/BotAraba7/BotCar6".
    return std::string(kBotCarsRoot) + "/BotAraba" + std::to_string(k) + "/" + std::string(carName);
}

std::string policeCarPath(int n) { return std::string(kPoliceCarsParent) + "/PoliceCar" + std::to_string(n); }

std::string lampPath(std::string_view lamp) { return std::string(kLightsName) + "/" + std::string(lamp); }

std::string wheelGroupName(int set) { return "Teker" + std::to_string(set); }

std::string wheelPath(int set, std::string_view position) {
    return "Wheels/" + wheelGroupName(set) + "/" + std::string(position);
}

}  // namespace core::names
