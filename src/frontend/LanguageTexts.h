#pragma once
#include <array>
#include <string_view>

namespace frontend {

struct TextPair {
    std::string_view english;
    std::string_view turkish;
};

// The garage scene's texts: entry i goes to Language's field "text<i + 1>".
inline constexpr std::array<TextPair, 48> kGarageTexts = {{
    {"LANGUAGE", "DIL"},
    {"QUIT", "CIKIS"},
    {"MORE", "DAHA"},
    {"RATE US", "PUAN VER"},
    {"GARAGE", "GARAJ"},
    {"PLAY", "OYNA"},
    {"BACK", "GERI"},
    {"PAINT", "RENK"},
    {"WINDOW", "CAMLAR"},
    {"SPOILERS", "RUZGARLIK"},
    {"WHEELS", "TEKER"},
    {"PLATE", "PLAKA"},
    {"Do You Want to Buy?", "Satın Alacak Mısın?"},  // text13
    {"Do You Want to Buy?", "Satın Alacak Mısın?"},
    {"Do You Want to Buy?", "Satın Alacak Mısın?"},
    {"Do You Want to Buy?", "Satın Alacak Mısın?"},
    {"NO", "Hayır"},  // text17
    {"YES", "Evet"},
    {"NO", "Hayır"},
    {"YES", "Evet"},
    {"NO", "Hayır"},
    {"YES", "Evet"},
    {"NO", "Hayır"},
    {"YES", "Evet"},  // text24
    {"RACE TRACK", "YARIS PISTI"},
    {"FREE MAP", "SERBEST"},
    {"PARKING", "PARK"},
    {"RAMPS", "RAMPALAR"},
    {"BACK", "GERI"},
    {"BACK", "GERI"},
    {"PLAY", "OYNA"},  // text31
    {"DAILY REWARD", "GUNLUK ALTIN KAZAN"},
    {"Day 1", "Gün 1"},
    {"Day 2", "Gün 2"},
    {"Day 3", "Gün 3"},
    {"Day 4", "Gün 4"},
    {"Come everyday and earn coins", "Hergün gel ve altın kazan"},
    {"Congratulations! Come back tomorrow and earn more coins.",
     "Tebrikler! Yarın tekrar gel ve daha fazla altın kazan."},
    {"You don't have enough coin :(", "Yeterli altının yok :("},
    {"Get Free Coins", "Bedava Altın"},  // text40
    {"Do You Want to Buy?", "Satın Alacak Mısın?"},
    {"NO", "Hayır"},
    {"YES", "Evet"},
    {"STICKERS", "CIKARTMA"},  // text44
    {"CHECKPOINT", "TOPLAMA"},
    {"CAMBER", "KAMBER"},
    {"BACKTEXT", "ARKAYAZI"},
    {"LIGHTS", "ISIKLAR"},  // text48
}};

// The world scene's texts: entry i goes to LanguageOyun's field "text<i + 1>".
inline constexpr std::array<TextPair, 13> kWorldTexts = {{
    {"PAUSED", "DURAKLAT"},
    {"Continue", "Devam et"},
    {"Retry", "Tekrar başlat"},
    {"Controls", "Kontroller"},
    {"Garage", "Garaj"},
    {"CONTROL", "KONTROL"},
    {"CRASH!", "KAZA!"},
    {"Retry", "Tekrar başlat"},
    {"Garage", "Garaj"},
    {"GREAT!", "BRAVO!"},
    {"Continue", "Devam et"},
    {"Garage", "Garaj"},
    {"Loading...", "Yükleniyor..."},
}};

// The police work's texts on the driving screen: entry i goes to LanguagePolis's "text<i + 1>".
inline constexpr std::array<TextPair, 11> kPoliceTexts = {{
    {"PULL OVER", "KENARA ÇEK"},
    {"ARREST", "TUTUKLA"},
    {"RELEASE", "SERBEST BIRAK"},
    {"DRIVING LICENCE", "SÜRÜCÜ BELGESİ"},
    {"Name", "Adı Soyadı"},
    {"Home town", "Memleket"},
    {"Age", "Yaş"},
    {"Valid until", "Geçerlilik"},
    {"OFFICER", "MEMUR"},
    {"DRIVER", "SÜRÜCÜ"},
    {"BUSTED!", "YAKALANDI!"},
}};

// Every other caption the scenes show, by its English text; LanguageArayuz puts them in the
// chosen language. Names, numbers and symbols ("@", "D", "R", "X", "?") are the same in both.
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

}  // namespace frontend
