#pragma once
#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace platform {

class SceneObject;

// Base of everything a script may hold a handle to (objects, components, materials). Each one
// owns a slot in a process-wide table; destroying it bumps the slot's generation, so every
// handle to it reads as empty from then on instead of dangling. Game thread only.
class Handled {
public:
    Handled();
    Handled(const Handled&) = delete;
    Handled& operator=(const Handled&) = delete;
    virtual ~Handled();

    std::uint32_t handleIndex() const { return index_; }
    std::uint32_t handleGeneration() const { return generation_; }

    // The live object in a slot, or nullptr when that generation is gone.
    static Handled* lookup(std::uint32_t index, std::uint32_t generation);
    // Every live one, in slot order.
    static std::vector<Handled*> everyLive();

private:
    std::uint32_t index_;
    std::uint32_t generation_;
};

// Untyped part of Ref<T>, so reflection can read any reference field.
class RefBase {
public:
    Handled* handled() const { return Handled::lookup(index_, generation_); }
    bool empty() const { return handled() == nullptr; }
    void reset() {
        index_ = kNone;
        generation_ = 0;
    }
    // Points this reference at h (or empties it for nullptr). The caller checks the type.
    void rebind(Handled* h) {
        if (h) {
            index_ = h->handleIndex();
            generation_ = h->handleGeneration();
        } else reset();
    }

protected:
    static constexpr std::uint32_t kNone = 0xffffffffu;
    std::uint32_t index_ = kNone;
    std::uint32_t generation_ = 0;
};

// What dereferencing an empty reference does. Both ways name the reference by its holder, the
// script class and field that declare it ("Garage.coinText"), found through the scripts'
// reflection tables.
enum class OnEmptyReference {
    Abort,    // debug and test builds: the message on standard error and in the log, then abort
    LogOnce,  // the shipped build: one log line per holder, then the call lands on a stand-in
};
#ifdef NDEBUG
inline constexpr OnEmptyReference kOnEmptyReference = OnEmptyReference::LogOnce;
#else
inline constexpr OnEmptyReference kOnEmptyReference = OnEmptyReference::Abort;
#endif

// Reports that `ref`, an empty reference to a `target`, was dereferenced (EmptyReference.cpp).
void reportEmptyReference(const RefBase& ref, const std::type_info& target, OnEmptyReference how);
// Stand-ins, one per type, for the shipped build's empty dereference: each sits on a switched-off
// object of a scene that never runs, so what a call does to it reaches nothing the game shows.
// `make` builds the type's stand-in the first time it is asked for.
SceneObject& standInObject();
Handled& standIn(const std::type_info& type, Handled* (*make)());

// A non-owning handle that reads as empty once its target is destroyed.
template <class T>
class Ref : public RefBase {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { rebind(target); }
    Ref(T& target) { rebind(&target); }

    T* get() const { return static_cast<T*>(handled()); }
    explicit operator bool() const { return get() != nullptr; }
    // An empty reference is a fault of the scene or of the script holding it: see OnEmptyReference.
    T* operator->() const { return dereference(kOnEmptyReference); }
    T& operator*() const { return *operator->(); }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* o) const { return get() == o; }

    // operator-> with the handling given, so either build's can be tried in the other.
    T* dereference(OnEmptyReference how) const {
        if (T* t = get()) return t;
        reportEmptyReference(*this, typeid(T), how);
        if constexpr (std::is_same_v<T, SceneObject>) {
            return &standInObject();
        } else {
            return static_cast<T*>(&standIn(typeid(T), &makeStandIn));
        }
    }

private:
    // A stand-in is built by T's default constructor, or by its constructor from a name (a
    // Material). An abstract T has none: read such a reference through get() and a check.
    static Handled* makeStandIn() {
        static_assert(!std::is_abstract_v<T>, "an abstract type has no stand-in: use get() and check it");
        if constexpr (std::is_default_constructible_v<T>) return new T();
        else return new T("EmptyReference");
    }
};

}  // namespace platform
