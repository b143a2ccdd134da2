/*
 * Pins the exact scene paths that the name helpers build for traffic cars, police cars, lamps and
 * wheels.
 */
#include <gtest/gtest.h>

#include "core/SceneNames.h"

using namespace core::names;

TEST(SceneNames, TrafficCarPathsSkipCarFiveAndParentSix) {
    struct Case {
        std::string_view name;
        std::string path;
    };
    // A numbered car's parent is one higher, so BotCar32 sits under BotAraba33, while the taxi and
    // the truck have parents 1 and 4. A name outside the list, or in another case, gives an empty
    // path.
    const Case cases[] = {{"BotCarTaxi", "BotCars/BotAraba1/BotCarTaxi"},
                          {"BotCarTruck", "BotCars/BotAraba4/BotCarTruck"},
                          {"BotCar4", "BotCars/BotAraba5/BotCar4"},
                          {"BotCar6", "BotCars/BotAraba7/BotCar6"},
                          {"BotCar32", "BotCars/BotAraba33/BotCar32"},
                          {"BotCar5", ""},
                          {"BotCar33", ""},
                          {"botcartaxi", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(trafficCarPath(c.name), c.path);
    }
    // The table above only samples the names; this covers the whole list.
    for (std::string_view n : kTrafficCarNames) EXPECT_NE(trafficCarParentNumber(n), 6);
}

TEST(SceneNames, PoliceCarPathsFollowWhichCar) {
    EXPECT_EQ(policeCarPath(policeCarNumber(0)), "Cars/test/PoliceCar1");
    EXPECT_EQ(policeCarPath(policeCarNumber(0)) + "/" + lampPath(kLampSolFren), "Cars/test/PoliceCar1/Lights/SolFren");
    EXPECT_EQ(wheelPath(13, "BR"), "Wheels/Teker13/BR");
}
