#pragma once
// Shared by the preferences tests: a temporary data directory, file helpers, the store's log
// lines, a bit-exact comparison of stored values and a scoped Turkish locale.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <clocale>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <locale>
#include <string>
#include <vector>

#include <locale.h>

#include "platform/prefs/PrefsValue.h"
#include "platform/system/Log.h"

namespace prefs_test {

namespace fs = std::filesystem;

// A fresh directory under the test temp dir, removed with everything in it at the end.
class TempDir {
public:
    TempDir() {
        std::string pattern = (fs::path(testing::TempDir()) / "devriye-prefs-XXXXXX").string();
        if (!mkdtemp(pattern.data())) ADD_FAILURE() << "mkdtemp failed for " << pattern;
        path_ = pattern;
    }
    ~TempDir() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const fs::path& path() const { return path_; }
    fs::path operator/(const char* name) const { return path_ / name; }

private:
    fs::path path_;
};

inline std::string readBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void writeBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// "k7" from ("k", 7). (Spelled out: GCC 12 warns falsely about `"k" + std::to_string(n)`.)
inline std::string numbered(std::string_view prefix, std::size_t n) {
    std::string key(prefix);
    key += std::to_string(n);
    return key;
}

// Names in `dir` that start with `prefix`, sorted.
inline std::vector<std::string> filesStartingWith(const fs::path& dir, const std::string& prefix) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) {
        const std::string name = e.path().filename().string();
        if (name.rfind(prefix, 0) == 0) names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

// The store's log lines among those written since the last call (other subsystems' are dropped).
inline std::vector<std::string> takePrefsLog() {
    std::vector<std::string> lines;
    for (std::string& line : platform::Log::takeNew())
        if (line.rfind("prefs:", 0) == 0) lines.push_back(std::move(line));
    return lines;
}

// Equal types and values, floats by bit pattern (so NaN payloads and -0.0 count).
inline bool sameBits(const platform::PrefsValue& a, const platform::PrefsValue& b) {
    if (a.index() != b.index()) return false;
    if (const float* fa = std::get_if<float>(&a))
        return std::bit_cast<std::uint32_t>(*fa) == std::bit_cast<std::uint32_t>(std::get<float>(b));
    return a == b;
}

inline testing::AssertionResult sameEntries(const platform::PrefsMap& expected, const platform::PrefsMap& actual) {
    if (expected.size() != actual.size())
        return testing::AssertionFailure() << "expected " << expected.size() << " keys, got " << actual.size();
    for (auto e = expected.begin(), a = actual.begin(); e != expected.end(); ++e, ++a) {
        if (e->first != a->first)
            return testing::AssertionFailure() << "key " << testing::PrintToString(e->first) << " missing, found "
                                               << testing::PrintToString(a->first);
        if (!sameBits(e->second, a->second))
            return testing::AssertionFailure() << "key " << testing::PrintToString(e->first) << " differs";
    }
    return testing::AssertionSuccess();
}

// Switches the C and C++ global locales to Turkish (decimal comma, dot grouping) for its
// lifetime. The locale is generated with localedef when the machine lacks it: system-wide when
// that is allowed, else into a temporary LOCPATH.
class TurkishLocale {
public:
    static constexpr const char* kName = "tr_TR.UTF-8";

    TurkishLocale() : oldC_(std::setlocale(LC_ALL, nullptr)), oldCpp_() {
        if (!ensureAvailable()) return;
        try {
            oldCpp_ = std::locale::global(std::locale(kName));
            active_ = std::setlocale(LC_ALL, kName) != nullptr;
        } catch (const std::runtime_error&) {
            active_ = false;
        }
    }
    ~TurkishLocale() {
        std::locale::global(oldCpp_);
        std::setlocale(LC_ALL, oldC_.c_str());
    }
    TurkishLocale(const TurkishLocale&) = delete;
    TurkishLocale& operator=(const TurkishLocale&) = delete;

    bool active() const { return active_; }

private:
    static bool loads() {
        locale_t l = newlocale(LC_ALL_MASK, kName, nullptr);
        if (!l) return false;
        freelocale(l);
        return true;
    }
    static bool ensureAvailable() {
        static const bool available = [] {
            if (loads()) return true;
            // localedef exits non-zero on mere warnings, so success is judged by loading.
            if (std::system("localedef -i tr_TR -f UTF-8 tr_TR.UTF-8 >/dev/null 2>&1") >= 0 && loads()) return true;
            static const std::string dir = (fs::path(testing::TempDir()) / "devriye-locales").string();
            std::error_code ec;
            fs::create_directories(dir, ec);
            const std::string cmd = "localedef -i tr_TR -f UTF-8 '" + dir + "/tr_TR.UTF-8' >/dev/null 2>&1";
            if (std::system(cmd.c_str()) < 0) return false;
            setenv("LOCPATH", dir.c_str(), 1);
            return loads();
        }();
        return available;
    }

    std::string oldC_;
    std::locale oldCpp_;
    bool active_ = false;
};

}  // namespace prefs_test
