#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <utility>
#include <vector>

namespace platform {

class Script;
class SequenceScheduler;
struct SequenceEntry;

// A timed sequence: a member coroutine of a script that waits in game seconds between its steps.
//   Sequence Lamp::flash() { for (;;) { on(); co_await wait(0.5f); off(); co_await wait(0.5f); } }
// It does nothing until the script runs it; it then runs at once up to its first wait.
class [[nodiscard]] Sequence {
public:
    struct promise_type {
        SequenceEntry* entry = nullptr;
        Sequence get_return_object() { return Sequence(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Sequence(Sequence&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Sequence& operator=(Sequence&&) = delete;
    ~Sequence() {
        if (h_) h_.destroy();
    }
    Handle release() { return std::exchange(h_, {}); }

private:
    explicit Sequence(Handle h) : h_(h) {}
    Handle h_;
};

// co_await Wait{seconds}: resume once that much game time (or real time) has passed since the
// previous wait became due, so the overshoot of one wait is taken off the next and repeating
// cycles do not drift. A wait of 0 or less resumes on the next frame.
struct Wait {
    double seconds;
    bool unscaled = false;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// Names one running sequence. Reads as not running once it finished or was stopped.
class SequenceHandle {
public:
    SequenceHandle() = default;
    bool running() const;
    // Ends the sequence where it waits (or, if it is the one running now, at its next wait).
    void stop();

private:
    friend class SequenceScheduler;
    SequenceHandle(SequenceScheduler* s, std::uint64_t id) : scheduler_(s), id_(id) {}
    SequenceScheduler* scheduler_ = nullptr;
    std::uint64_t id_ = 0;
};

struct SequenceEntry {
    Sequence::Handle handle;
    Script* owner = nullptr;
    std::uint64_t id = 0;
    double due = 0;  // on the clock the current wait counts
    bool unscaled = false;
    double base = 0;  // scaled time the next scaled wait counts from
    double unscaledBase = 0;
    std::uint64_t notBeforeFrame = 0;
    bool running = false;
    bool cancelled = false;
    SequenceScheduler* scheduler = nullptr;
};

// Owns a scene's running sequences and resumes them once a frame.
class SequenceScheduler {
public:
    SequenceScheduler() = default;
    SequenceScheduler(const SequenceScheduler&) = delete;
    SequenceScheduler& operator=(const SequenceScheduler&) = delete;
    ~SequenceScheduler();

    struct Clock {
        double time;
        double unscaledTime;
        std::uint64_t frame;
    };

    // Runs seq up to its first wait and keeps it if it did not finish.
    SequenceHandle start(Script& owner, Sequence seq, const Clock& now);
    // Resumes every sequence whose wait has elapsed.
    void resumeDue(const Clock& now);
    void stopAll(const Script& owner);
    void stop(std::uint64_t id);
    bool running(std::uint64_t id) const;
    std::size_t size() const { return entries_.size(); }

    const Clock& clock() const { return clock_; }

private:
    void resume(SequenceEntry& e);
    void sweep();

    std::vector<std::unique_ptr<SequenceEntry>> entries_;
    SequenceEntry* current_ = nullptr;
    Clock clock_{0, 0, 0};
    std::uint64_t nextId_ = 1;
    int depth_ = 0;
};

}  // namespace platform
