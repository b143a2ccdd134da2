/*
 * Holds scripted exchanges between an officer and a driver as compile-time tables, one per
 * language, and looks one up by language and number. pullOverRecord() hands out a pointer into a
 * table, so the caller owns nothing and the pointer stays valid for the whole run. It can be null,
 * and so can the licence inside a record be empty, so both need a test before use.
 */
#pragma once
#include <array>
#include <optional>
#include <string_view>

namespace police {

// What the driver hands over: every value is shown as written (the age in decimal, the date as
// day.month.year). Nothing compares a date with today.
struct DriverLicence {
    // These are views, not copies: the text must outlive the record, as the string literals in the
    // tables do. In UTF-8 a Turkish letter can take two bytes, so size() is not a count of
    // letters.
    std::string_view name;
    std::string_view homeTown;
    std::string_view age;
    std::string_view validUntil;
};

// One exchange at a pull-over; a refusing driver shows no licence.
struct PullOverRecord {
    // The officer's and the driver's spoken lines, not their names; the driver's name is in the
    // licence.
    std::string_view officer;
    std::string_view driver;
    // A `{}` in the tables leaves this empty; dereferencing it then is undefined behaviour.
    std::optional<DriverLicence> licence;
};

// Both the size of each table and the highest number accepted below. A table with more entries
// than this does not compile, but one with fewer does, and its last records would have empty lines
// and no licence, so raise it together with entries in both tables.
inline constexpr int kPullOverRecordCount = 10;

// clang-format off
inline constexpr std::array<PullOverRecord, kPullOverRecordCount> kEnglishRecords = {{
    {"Hello, I'm officer. Please show your driving licence.", "I forgot to take my documents. Forgive me.", {}},
    {"Hi, show your documents!", "Sure officer", DriverLicence{"Corvin", "New York", "26", "15.09.2025"}},
    {"Show your driving licence please.", "Sure officer", DriverLicence{"Lunet", "Arizona", "35", "08.02.2021"}},
    {"Hello, I'm officer. Please show your driving licence.", "Sure officer",
     DriverLicence{"Haskel", "Chicago", "45", "11.07.2022"}},
    {"Show your documents please.", "My dad is very rich man. You don't want to lose your job right?", {}},
    {"Hi, show your documents!", "Sure officer", DriverLicence{"Bramley", "Teksas", "39", "25.02.2012"}},
    {"Show your driving licence please.", "Sure officer", DriverLicence{"Orrin", "Alabama", "19", "10.10.2022"}},
    {"Show your driving licence please.", "Sure officer", DriverLicence{"Tamsin", "Washington", "30", "02.12.2026"}},
    {"Hi, show your documents!", "Sure officer", DriverLicence{"Rowena", "Utah", "28", "24.05.2027"}},
    {"Hello, I'm officer. Please show your driving licence.", "Get the f*** out!", {}},
}};
// clang-format on

// clang-format off
inline constexpr std::array<PullOverRecord, kPullOverRecordCount> kTurkishRecords = {{
    {"Ehliyet ruhsat lütfen!", "Ehliyetimi almayı unutmuşum. Bu seferlik affedin memurum.", {}},
    {"Merhaba, sürücü belgenizi görebilir miyim?", "Tabi ki buyrun",
     DriverLicence{"Cengiz Bozdağ", "İstanbul", "34", "15.09.2020"}},
    {"İyi yolculuklar, ehliyetinizi görebilir miyim lütfen?",
     "Benim babam holding sahibi. İşini kaybetmek istemezsin değil mi?", {}},
    {"Ehliyet ruhsat lütfen!", "Tabi ki buyrun", DriverLicence{"Tolga Uçarer", "Ankara", "21", "30.03.2022"}},
    {"Ehliyet ruhsat lütfen!", "Tabi ki buyrun", DriverLicence{"Bülent Sarıçam", "Samsun", "29", "05.02.2023"}},
    {"İyi günler, ehliyetinizi görebilir miyim?", "Tabi ki buyrun",
     DriverLicence{"Nesrin Dumlupınar", "İzmir", "25", "15.09.2026"}},
    {"İyi günler, ehliyetinizi görebilir miyim?", "Tabi ki buyrun",
     DriverLicence{"Faruk Tezcanlı", "Konya", "47", "12.12.2020"}},
    {"İyi yolculuklar, ehliyetinizi görebilir miyim?", "Tabi ki buyrun",
     DriverLicence{"Sevgi Ölmezoğlu", "İstanbul", "32", "03.01.2024"}},
    {"İyi günler, ehliyetinizi görebilir miyim lütfen?", "Göremezsin!", {}},
    {"Ehliyet ruhsat lütfen!", "Tabi ki buyrun", DriverLicence{"Kenan Işıkçı", "Antalya", "56", "25.10.2016"}},
}};
// clang-format on

// The record `sayi` (1..10) of the language "dilSec" names (1 Turkish, 2 English), or nullptr for
// any other language or number.
inline const PullOverRecord* pullOverRecord(int dilSec, int sayi) {
    // Tested before indexing because operator[] of std::array need not check its bounds: 1 becomes
    // index 0 and 10 becomes 9, while 0 and 11 give nullptr.
    if (sayi < 1 || sayi > kPullOverRecordCount) return nullptr;
    const auto index = static_cast<std::size_t>(sayi - 1);
    // The tables are not translations of each other, entry by entry: number 3 is a refusal here
    // but shows a licence in English, so a number means the same exchange only together with its
    // language.
    if (dilSec == 1) return &kTurkishRecords[index];
    if (dilSec == 2) return &kEnglishRecords[index];
    return nullptr;
}

}  // namespace police
