#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/scene/Handle.h"

namespace platform {

class Script;

// A script's public surface, declared once in its reflect():
//   void Garage::reflect(Reflection& r) {
//       r.operation("StartFreeDrive", this, &Garage::StartFreeDrive);
//       r.field("coinScore", coinScore);
//       r.field("CarG", CarG);
//   }
// Buttons, the console and tests reach operations and fields through it by name.
class Reflection {
public:
    enum class Kind { Int, Float, Bool, Text, Vec3, Color, Ref };

    struct Field {
        std::string name;
        Kind kind;
        void* value;                            // int*, float*, bool*, std::string*, glm::vec3*, glm::vec4*, RefBase*
        std::function<bool(Handled*)> accepts;  // for Kind::Ref: whether a target fits the field's type
        bool classWide = false;                 // one value for every instance of the class (classWideFields)
    };
    struct Operation {
        std::string name;
        std::function<void()> call;
    };

    template <class S>
    void operation(std::string name, S* self, void (S::*fn)()) {
        operations_.push_back({std::move(name), [self, fn] { (self->*fn)(); }});
    }
    // A numbered family, declared once: prefix + N + suffix for each N of first..last calls
    // fn(N), so "RenkDegis7" .. "RenkDegis13" call renkDegis(7) .. renkDegis(13).
    template <class S>
    void operationFamily(std::string_view prefix, int first, int last, S* self, void (S::*fn)(int),
                         std::string_view suffix = {}) {
        operationFamily(
            prefix, first, last, [self, fn](int n) { (self->*fn)(n); }, suffix);
    }
    void operationFamily(std::string_view prefix, int first, int last, const std::function<void(int)>& call,
                         std::string_view suffix = {}) {
        for (int n = first; n <= last; ++n)
            operations_.push_back(
                {std::string(prefix) + std::to_string(n) + std::string(suffix), [call, n] { call(n); }});
    }
    void field(std::string name, int& v) { add(std::move(name), Kind::Int, &v, {}); }
    void field(std::string name, float& v) { add(std::move(name), Kind::Float, &v, {}); }
    void field(std::string name, bool& v) { add(std::move(name), Kind::Bool, &v, {}); }
    void field(std::string name, std::string& v) { add(std::move(name), Kind::Text, &v, {}); }
    void field(std::string name, glm::vec3& v) { add(std::move(name), Kind::Vec3, &v, {}); }
    void field(std::string name, glm::vec4& v) { add(std::move(name), Kind::Color, &v, {}); }
    template <class T>
    void field(std::string name, Ref<T>& r) {
        add(std::move(name), Kind::Ref, static_cast<RefBase*>(&r),
            [](Handled* h) { return h == nullptr || dynamic_cast<T*>(h) != nullptr; });
    }
    // The fields declared after this call are class-wide: every instance reflects the same value,
    // so writing one instance's writes them all (a gauge class's range and its one needle).
    void classWideFields() { classWide_ = true; }

    const std::vector<Field>& fields() const { return fields_; }
    const std::vector<Operation>& operations() const { return operations_; }
    const Field* findField(std::string_view name) const;
    const Operation* findOperation(std::string_view name) const;

    // The surface of one script.
    static Reflection of(Script& s);

private:
    void add(std::string name, Kind kind, void* value, std::function<bool(Handled*)> accepts) {
        fields_.push_back({std::move(name), kind, value, std::move(accepts), classWide_});
    }

    std::vector<Field> fields_;
    std::vector<Operation> operations_;
    bool classWide_ = false;
};

}  // namespace platform
