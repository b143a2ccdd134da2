#pragma once
#include <string>
#include <vector>

namespace platform {

// What an advert load asks for. The game only ever sends the default request: no keywords,
// targeting or extras.
struct AdRequest {
    std::vector<std::string> keywords;

    class Builder {
    public:
        AdRequest build() const { return {}; }
    };
};

}  // namespace platform
