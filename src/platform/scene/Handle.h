#pragma once
#include <cassert>
#include <cstdint>

namespace platform {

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

private:
    std::uint32_t index_;
    std::uint32_t generation_;
};

// Untyped part of Ref<T>, so reflection can read any reference field.
class RefBase {
public:
    Handled* handled() const { return Handled::lookup(index_, generation_); }
    bool empty() const { return handled() == nullptr; }
    void reset() { index_ = kNone; generation_ = 0; }
    // Points this reference at h (or empties it for nullptr). The caller checks the type.
    void rebind(Handled* h) {
        if (h) { index_ = h->handleIndex(); generation_ = h->handleGeneration(); } else reset();
    }

protected:
    static constexpr std::uint32_t kNone = 0xffffffffu;
    std::uint32_t index_ = kNone;
    std::uint32_t generation_ = 0;
};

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
    T* operator->() const {
        T* t = get();
        assert(t && "empty reference: the scene did not set it, or its target was destroyed");
        return t;
    }
    T& operator*() const { return *operator->(); }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* o) const { return get() == o; }
};

}  // namespace platform
