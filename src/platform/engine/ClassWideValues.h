#pragma once
#include <memory>
#include <typeindex>
#include <unordered_map>

namespace platform {

// Values a class keeps for all its instances (a gauge class's range and its one active needle,
// the touch controls' mode): one value of each type per engine, default-constructed on first
// use and gone with the engine, so an engine made after another starts from the defaults.
class ClassWideValues {
public:
    template <class T>
    T& get() {
        std::unique_ptr<Holder>& slot = values_[std::type_index(typeid(T))];
        if (!slot) slot = std::make_unique<Of<T>>();
        return static_cast<Of<T>&>(*slot).value;
    }

private:
    struct Holder {
        virtual ~Holder() = default;
    };
    template <class T>
    struct Of final : Holder {
        T value{};
    };
    std::unordered_map<std::type_index, std::unique_ptr<Holder>> values_;
};

}  // namespace platform
