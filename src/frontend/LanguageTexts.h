/*
 * Holds the English and Turkish captions as compile-time tables. The garage, world and police
 * tables are written as named rows, which pairsOf strips to plain pairs for scripts that apply
 * them by position, while slot and text find one pair by its name. Enum order, row order and the
 * numbered scene fields must therefore stay in step. kInterfaceTexts has no names: it is searched
 * by English caption, so its order carries no meaning, but an English string entered twice would
 * only ever give its first row.
 */
#pragma once
#include <array>
#include <cstddef>
#include <string_view>

namespace frontend {

// Holds views, not copies. The tables build them from string literals, which last for the whole
// program; a pair made from a temporary string would dangle.
struct TextPair {
    std::string_view english;
    std::string_view turkish;
};

// A row of a table reached by name: the name is the row's role, the table holds one row for each
// name, in the name's order.
template <class Name>
struct NamedText {
    // Not read by pairsOf or slot; it only shows which row belongs to which name.
    Name name;
    TextPair text;
};

// A named table's pairs in order, for the scripts that apply a table by position.
template <class Name, std::size_t N>
constexpr std::array<TextPair, N> pairsOf(const std::array<NamedText<Name>, N>& table) {
    std::array<TextPair, N> pairs{};
    // Copies by position without checking the name. Two swapped rows still compile, and then
    // text(name) and the numbered fields both get the other row's strings. A table with fewer rows
    // than its declared size also compiles and ends in empty pairs.
    for (std::size_t i = 0; i < N; ++i) pairs[i] = table[i].text;
    return pairs;
}

// Where a name's row stands: its table script's field "text<slot + 1>".
template <class Name>
constexpr std::size_t slot(Name name) {
    // Relies on the enums giving no explicit values, so the first name is 0 and the rest count up.
    // GarageText::Paint is 7, hence field "text8".
    return static_cast<std::size_t>(name);
}

// The garage scene's texts by role; Language reflects the one at slot(name) as "text<slot + 1>".
enum class GarageText {
    // Slot 0, field "text1". A name inserted anywhere but at the end moves the later ones to other
    // scene fields.
    Language,
    Quit,
    More,
    RateUs,
    Garage,
    Play,
    // Slot 6, "text7". ModesBack and ParkingBack carry the same words, but they are separate
    // fields of the scene and so need separate names.
    SectionsBack,
    Paint,
    Window,
    Spoilers,
    Wheels,
    Plate,
    // The four questions fill slots 12 to 15 with equal strings, in the order paint, window,
    // spoiler, wheel.
    PaintQuestion,
    WindowQuestion,
    SpoilerQuestion,
    WheelQuestion,
    // No comes before Yes in each pair, in the same order as the questions. SpoilerNo is slot 20,
    // so "text21", and SpoilerYes is "text22".
    PaintNo,
    PaintYes,
    WindowNo,
    WindowYes,
    SpoilerNo,
    SpoilerYes,
    WheelNo,
    WheelYes,
    RaceTrack,
    FreeMap,
    Parking,
    Ramps,
    ModesBack,
    ParkingBack,
    ModesPlay,
    DailyReward,
    // The day is not the slot: Day1 is slot 32, field "text33".
    Day1,
    Day2,
    Day3,
    Day4,
    ComeEveryDay,
    Congratulations,
    NotEnoughCoins,
    FreeCoins,
    // Slots 40 to 42 hold the sticker question with its No and Yes. Moving them up beside the
    // other questions would renumber the fields between.
    StickerQuestion,
    StickerNo,
    StickerYes,
    Stickers,
    Checkpoint,
    Camber,
    BackText,
    // Slot 47, the last of 48. A new name goes after it, with a row at the table's end, and the 48
    // must grow in both garage arrays here and in Language::texts.
    Lights
};
// clang-format off
inline constexpr std::array<NamedText<GarageText>, 48> kGarageTextsByName = {{
    {GarageText::Language, {"LANGUAGE", "DIL"}},
    {GarageText::Quit, {"QUIT", "CIKIS"}},
    {GarageText::More, {"MORE", "DAHA"}},
    {GarageText::RateUs, {"RATE US", "PUAN VER"}},
    {GarageText::Garage, {"GARAGE", "GARAJ"}},
    {GarageText::Play, {"PLAY", "OYNA"}},
    {GarageText::SectionsBack, {"BACK", "GERI"}},
    {GarageText::Paint, {"PAINT", "RENK"}},
    {GarageText::Window, {"WINDOW", "CAMLAR"}},
    {GarageText::Spoilers, {"SPOILERS", "RUZGARLIK"}},
    {GarageText::Wheels, {"WHEELS", "TEKER"}},
    {GarageText::Plate, {"PLATE", "PLAKA"}},
    {GarageText::PaintQuestion, {"Do You Want to Buy?", "Satın Alacak Mısın?"}},
    {GarageText::WindowQuestion, {"Do You Want to Buy?", "Satın Alacak Mısın?"}},
    {GarageText::SpoilerQuestion, {"Do You Want to Buy?", "Satın Alacak Mısın?"}},
    {GarageText::WheelQuestion, {"Do You Want to Buy?", "Satın Alacak Mısın?"}},
    {GarageText::PaintNo, {"NO", "Hayır"}},
    {GarageText::PaintYes, {"YES", "Evet"}},
    {GarageText::WindowNo, {"NO", "Hayır"}},
    {GarageText::WindowYes, {"YES", "Evet"}},
    {GarageText::SpoilerNo, {"NO", "Hayır"}},
    {GarageText::SpoilerYes, {"YES", "Evet"}},
    {GarageText::WheelNo, {"NO", "Hayır"}},
    {GarageText::WheelYes, {"YES", "Evet"}},
    {GarageText::RaceTrack, {"RACE TRACK", "YARIS PISTI"}},
    {GarageText::FreeMap, {"FREE MAP", "SERBEST"}},
    {GarageText::Parking, {"PARKING", "PARK"}},
    {GarageText::Ramps, {"RAMPS", "RAMPALAR"}},
    {GarageText::ModesBack, {"BACK", "GERI"}},
    {GarageText::ParkingBack, {"BACK", "GERI"}},
    {GarageText::ModesPlay, {"PLAY", "OYNA"}},
    {GarageText::DailyReward, {"DAILY REWARD", "GUNLUK ALTIN KAZAN"}},
    {GarageText::Day1, {"Day 1", "Gün 1"}},
    {GarageText::Day2, {"Day 2", "Gün 2"}},
    {GarageText::Day3, {"Day 3", "Gün 3"}},
    {GarageText::Day4, {"Day 4", "Gün 4"}},
    {GarageText::ComeEveryDay, {"Come everyday and earn coins", "Hergün gel ve altın kazan"}},
    {GarageText::Congratulations,
     {"Congratulations! Come back tomorrow and earn more coins.",
      "Tebrikler! Yarın tekrar gel ve daha fazla altın kazan."}},
    {GarageText::NotEnoughCoins, {"You don't have enough coin :(", "Yeterli altının yok :("}},
    {GarageText::FreeCoins, {"Get Free Coins", "Bedava Altın"}},
    {GarageText::StickerQuestion, {"Do You Want to Buy?", "Satın Alacak Mısın?"}},
    {GarageText::StickerNo, {"NO", "Hayır"}},
    {GarageText::StickerYes, {"YES", "Evet"}},
    {GarageText::Stickers, {"STICKERS", "CIKARTMA"}},
    {GarageText::Checkpoint, {"CHECKPOINT", "TOPLAMA"}},
    {GarageText::Camber, {"CAMBER", "KAMBER"}},
    {GarageText::BackText, {"BACKTEXT", "ARKAYAZI"}},
    {GarageText::Lights, {"LIGHTS", "ISIKLAR"}},
}};
// clang-format on
inline constexpr std::array<TextPair, 48> kGarageTexts = pairsOf(kGarageTextsByName);

// The world scene's menu texts by role, for LanguageOyun's fields "text1" .. "text13".
enum class WorldText {
    // Numbering starts again at 0 here, so "text1" of LanguageOyun is a different caption from
    // "text1" of Language.
    Paused,
    PauseContinue,
    PauseRetry,
    PauseControls,
    PauseGarage,
    // Slot 5, "CONTROL" in capitals; PauseControls at slot 3 is the separate caption "Controls".
    Control,
    Crash,
    CrashRetry,
    CrashGarage,
    Great,
    // Slot 10, "text11". It repeats the words of PauseContinue, yet each of the two fields needs
    // its own row.
    FinishContinue,
    FinishGarage,
    Loading
};
// clang-format off
inline constexpr std::array<NamedText<WorldText>, 13> kWorldTextsByName = {{
    {WorldText::Paused, {"PAUSED", "DURAKLAT"}},
    {WorldText::PauseContinue, {"Continue", "Devam et"}},
    {WorldText::PauseRetry, {"Retry", "Tekrar başlat"}},
    {WorldText::PauseControls, {"Controls", "Kontroller"}},
    {WorldText::PauseGarage, {"Garage", "Garaj"}},
    {WorldText::Control, {"CONTROL", "KONTROL"}},
    {WorldText::Crash, {"CRASH!", "KAZA!"}},
    {WorldText::CrashRetry, {"Retry", "Tekrar başlat"}},
    {WorldText::CrashGarage, {"Garage", "Garaj"}},
    {WorldText::Great, {"GREAT!", "BRAVO!"}},
    {WorldText::FinishContinue, {"Continue", "Devam et"}},
    {WorldText::FinishGarage, {"Garage", "Garaj"}},
    {WorldText::Loading, {"Loading...", "Yükleniyor..."}},
}};
// clang-format on
inline constexpr std::array<TextPair, 13> kWorldTexts = pairsOf(kWorldTextsByName);

// The police work's texts on the driving screen by role, for LanguagePolis's fields "text1" ...
enum class PoliceText {
    PullOver,
    Arrest,
    Release,
    LicenceTitle,
    Name,
    HomeTown,
    Age,
    ValidUntil,
    Officer,
    Driver,
    // Slot 10, "text11". LanguagePolis sizes its array from kPoliceTexts, so a new name needs a
    // row and a larger count in the two police arrays here, and the script's array follows.
    Busted,
};
// clang-format off
inline constexpr std::array<NamedText<PoliceText>, 11> kPoliceTextsByName = {{
    {PoliceText::PullOver, {"PULL OVER", "KENARA ÇEK"}},
    {PoliceText::Arrest, {"ARREST", "TUTUKLA"}},
    {PoliceText::Release, {"RELEASE", "SERBEST BIRAK"}},
    {PoliceText::LicenceTitle, {"DRIVING LICENCE", "SÜRÜCÜ BELGESİ"}},
    {PoliceText::Name, {"Name", "Adı Soyadı"}},
    {PoliceText::HomeTown, {"Home town", "Memleket"}},
    {PoliceText::Age, {"Age", "Yaş"}},
    {PoliceText::ValidUntil, {"Valid until", "Geçerlilik"}},
    {PoliceText::Officer, {"OFFICER", "MEMUR"}},
    {PoliceText::Driver, {"DRIVER", "SÜRÜCÜ"}},
    {PoliceText::Busted, {"BUSTED!", "YAKALANDI!"}},
}};
// clang-format on
inline constexpr std::array<TextPair, 11> kPoliceTexts = pairsOf(kPoliceTextsByName);

// Every other caption the scenes show, by its English text; LanguageArayuz puts them in the
// chosen language. Names, numbers and symbols ("@", "D", "R", "X", "?") are the same in both.
// clang-format off
inline constexpr std::array<TextPair, 56> kInterfaceTexts = {{
    {"OK", "TAMAM"},
    {"CHARACTER", "KARAKTER"},
    {"BACK", "GERİ"},
    {"PARKING", "PARK"},
    {"CHECKPOINT", "TOPLAMA"},
    {"FRONT", "ÖN"},
    {"REAR", "ARKA"},
    {"AD", "REKLAM"},
    {"EXIT", "İN"},
    {"DMG", "HASAR"},
    {"GAS", "GAZ"},
    {"BRAKE", "FREN"},
    {"HANDBRAKE", "EL FRENİ"},
    {"TILT TO STEER", "EĞEREK SÜR"},
    {"STEERING WHEEL", "DİREKSİYON"},
    {"ARROWS", "OKLAR"},
    {"TILT", "EĞME"},
    {"RATE US", "BİZİ PUANLA"},
    {"Enjoying the patrol? Tell us!", "Devriyeyi beğendin mi? Bize yaz!"},
    {"RATE", "PUAN VER"},
    {"LATER", "SONRA"},
    {"Do You Want to Buy?", "Satın Alacak Mısın?"},
    {"NO", "Hayır"},
    {"YES", "Evet"},
    {"Loading...", "Yükleniyor..."},
    {"MISSIONS", "GÖREVLER"},
    {"Mission coins", "Görev paraları"},
    {"PLAY", "OYNA"},
    {"RESUME", "DEVAM"},
    {"MENU", "MENÜ"},
    {"PAUSED", "DURAKLAT"},
    {"VIEW", "GÖRÜNÜM"},
    {"OPEN DOORS", "KAPILARI AÇ"},
    {"CLOSE DOORS", "KAPILARI KAPAT"},
    {"OPEN BOOT", "BAGAJI AÇ"},
    {"CLOSE BOOT", "BAGAJI KAPAT"},
    {"OPEN BONNET", "KAPUTU AÇ"},
    {"CLOSE BONNET", "KAPUTU KAPAT"},
    {"JUMP", "ZIPLA"},
    {"GET IN", "BİN"},
    {"OPTIONS", "SEÇENEKLER"},
    {"LANGUAGE: ENGLISH", "DİL: TÜRKÇE"},
    {"Language: chosen in the garage, applies on the next load", "Dil: garajda seçilir, sonraki yüklemede geçerli olur"},
    {"KEYS", "TUŞLAR"},
    {"RESET", "SIFIRLA"},
    {"Walks when you step out of the car", "Araçtan inince bu karakterle yürürsün"},
    {"DEVRIYE", "DEVRİYE"},  // the name, written as each language writes its capitals
    {"NEW BEST", "YENİ REKOR"},
    {"INSTANT REPLAY", "ANLIK TEKRAR"},
    {"WATCH REPLAY", "TEKRARI İZLE"},
    {"CAMERA", "KAMERA"},
    {"SLOWER", "YAVAŞ"},
    {"FASTER", "HIZLI"},
    {"<< 5 s", "<< 5 sn"},
    {"5 s >>", "5 sn >>"},
    {"Ghost: a best run of an older version, from its recorded poses",
     "Hayalet: eski bir sürümün en iyi sürüşü, kayıtlı konumlarından"},
}};
// clang-format on

// The English and Turkish of a named text.
constexpr const TextPair& text(GarageText name) { return kGarageTexts[slot(name)]; }
// The enum's type picks the table: WorldText::CrashGarage gives "Garage" from slot 8,
// GarageText::Garage gives "GARAGE" from slot 4. The reference points into a constant table, so it
// stays valid for the whole program.
constexpr const TextPair& text(WorldText name) { return kWorldTexts[slot(name)]; }
// PoliceText::Age is slot 6 and gives "Age" and "Yaş".
constexpr const TextPair& text(PoliceText name) { return kPoliceTexts[slot(name)]; }

}  // namespace frontend
