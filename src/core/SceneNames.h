#pragma once
#include <array>
#include <string>
#include <string_view>

// The names by which scripts meet the scenes. The real scenes provide exactly these.
namespace core::names {

// Scenes.
inline constexpr std::string_view kGarageScene = "Garage";
inline constexpr std::string_view kWorldScene = "OyunYedek";
inline constexpr std::string_view kMenuScene = "Menu";
// The open map where the mission list plays.
inline constexpr std::string_view kMissionScene = "Gorevler";

// Tags.
inline constexpr std::string_view kTagPlayer = "Player";
inline constexpr std::string_view kTagOyuncu = "Oyuncu";
inline constexpr std::string_view kTagBina = "Bina";
inline constexpr std::string_view kTagBotCar = "BotCar";
inline constexpr std::string_view kTagHuman = "Human";
inline constexpr std::string_view kTagTrafikDur = "TrafikDur";
inline constexpr std::string_view kTagTutuklananCar = "TutuklananCar";
inline constexpr std::string_view kTagBotCarEnable = "BotCarEnable";
inline constexpr std::string_view kTagSpawnPoint = "SpawnPoint";
inline constexpr std::string_view kTagLevelNew = "LevelNew";
inline constexpr std::string_view kTagLevelCoin = "LevelCoin";
inline constexpr std::string_view kTagWheelFL = "WheelFL";
inline constexpr std::string_view kTagWheelBR = "WheelBR";

// The material colour property.
inline constexpr std::string_view kColorProperty = "_Color";

// Traffic cars: the names of their collider objects, in order of their parent's number k
// ("BotCars/BotAraba<k>/<name>"). Car number 5 and parent number 6 do not occur.
inline constexpr std::array<std::string_view, 32> kTrafficCarNames = {
    "BotCarTaxi", "BotCar2",  "BotCar3",  "BotCarTruck", "BotCar4",  "BotCar6",  "BotCar7",  "BotCar8",
    "BotCar9",    "BotCar10", "BotCar11", "BotCar12",    "BotCar13", "BotCar14", "BotCar15", "BotCar16",
    "BotCar17",   "BotCar18", "BotCar19", "BotCar20",    "BotCar21", "BotCar22", "BotCar23", "BotCar24",
    "BotCar25",   "BotCar26", "BotCar27", "BotCar28",    "BotCar29", "BotCar30", "BotCar31", "BotCar32"};
inline constexpr std::string_view kTaxiName = "BotCarTaxi";
inline constexpr std::string_view kBotCarsRoot = "BotCars";

// The parent number k of a compared traffic-car name (1..33 without 6), or 0 for any other name.
int trafficCarParentNumber(std::string_view carName);
// "BotCars/BotAraba<k>/<name>" for a compared name, or the empty text for any other.
std::string trafficCarPath(std::string_view carName);

// Police cars: "Cars/test/PoliceCar<n>".
inline constexpr std::string_view kPoliceCarsParent = "Cars/test";
inline constexpr int kPoliceCarCount = 4;     // n = 1..4 carry lamps and a sensor
inline constexpr int kCameraTargetCount = 9;  // n = 1..9 may be chase-camera targets
std::string policeCarPath(int n);
// n = "whichCar" + 1.
inline int policeCarNumber(int whichCar) { return whichCar + 1; }

inline constexpr std::string_view kSensorName = "Tutuklanma";
inline constexpr std::string_view kLookAtName = "LookAt";
inline constexpr std::string_view kLightsName = "Lights";
inline constexpr std::string_view kLampSinyalSol = "SinyalSol";
inline constexpr std::string_view kLampSinyalSag = "SinyalSag";
inline constexpr std::string_view kLampDortluler = "Dortluler";
inline constexpr std::string_view kLampSolFren = "SolFren";
inline constexpr std::string_view kLampSagFren = "SagFren";
inline constexpr std::string_view kLampReverseSol = "ReverseSol";
inline constexpr std::string_view kLampReverseSag = "ReverseSag";
inline constexpr std::array<std::string_view, 7> kLampNames = {
    kLampSinyalSol, kLampSinyalSag, kLampDortluler, kLampSolFren, kLampSagFren, kLampReverseSol, kLampReverseSag};
// "Lights/<lamp>", relative to a police car.
std::string lampPath(std::string_view lamp);

// Wheel groups: "Wheels/Teker<W>/<FL|FR|BL|BR>" below PoliceCar1, W = 0..13.
inline constexpr int kWheelSetCount = 14;
inline constexpr std::array<std::string_view, 4> kWheelPositions = {"FL", "FR", "BL", "BR"};
std::string wheelGroupName(int set);                        // "Teker7"
std::string wheelPath(int set, std::string_view position);  // "Wheels/Teker7/FL"

// Animation clips.
inline constexpr std::string_view kClipDireksiyonSol = "DireksiyonSol";
inline constexpr std::string_view kClipDireksiyonSolTers = "DireksiyonSolTers";
inline constexpr std::string_view kClipDireksiyonSag = "DireksiyonSag";
inline constexpr std::string_view kClipDireksiyonSagTers = "DireksiyonSagTers";
inline constexpr std::string_view kClipKapilarAcik = "kapilarAcik";
inline constexpr std::string_view kClipKapilarAcikKapali = "kapilarAcikKapali";
inline constexpr std::string_view kClipArabaArka = "arabaArka";
inline constexpr std::string_view kClipArabaArkaKapan = "arabaArkaKapan";
inline constexpr std::string_view kClipArabaKaput = "arabaKaput";
inline constexpr std::string_view kClipArabaKaputKapan = "arabaKaputKapan";
inline constexpr std::string_view kClipHandbrake = "Handbrake";
inline constexpr std::string_view kClipHandbrakeTers = "HandbrakeTers";

}  // namespace core::names
