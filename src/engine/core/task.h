#pragma once
// Timed steps as C++20 coroutines, owned by a behaviour and resumed by the frame loop.
//   engine::Task countdown() { co_await engine::realSeconds(3); go(); }
//   startTask(countdown());
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

class Behaviour;

enum class WakePhase { Update, EndOfFrame };

struct TaskPromise;

class Task {
public:
    using promise_type = TaskPromise;
    using Handle = std::coroutine_handle<TaskPromise>;

    explicit Task(Handle h) : handle_(h) {}
    Task(Task&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Task& operator=(Task&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    ~Task() {
        if (handle_) handle_.destroy();
    }
    Handle release() { return std::exchange(handle_, {}); }

    // Awaiting a task runs it as a child with the same owner and waits for its end.
    // A child that ends by an exception passes it on to the awaiting parent.
    struct ChildAwaiter {
        Handle child;
        std::shared_ptr<std::exception_ptr> error;
        bool await_ready() const noexcept { return !child; }
        bool await_suspend(std::coroutine_handle<TaskPromise> parent);
        void await_resume() const {
            if (error && *error) std::rethrow_exception(*error);
        }
    };
    ChildAwaiter operator co_await() && { return ChildAwaiter{release(), nullptr}; }

private:
    Handle handle_;
};

struct TaskPromise {
    std::function<bool()> ready;  // empty = resume at the next chance
    WakePhase phase = WakePhase::Update;
    Behaviour* owner = nullptr;
    std::shared_ptr<bool> finished = std::make_shared<bool>(false);
    // Set when a parent awaits this task: an exception then goes to the parent, not the log.
    std::shared_ptr<std::exception_ptr> error;

    Task get_return_object() { return Task(Task::Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept {
        *finished = true;
        return {};
    }
    void return_void() noexcept {}
    void unhandled_exception() noexcept;
};

// Suspends until `ready` holds, checked once a frame in the given phase.
struct Wait {
    std::function<bool()> ready;
    WakePhase phase = WakePhase::Update;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<TaskPromise> h) {
        h.promise().ready = std::move(ready);
        h.promise().phase = phase;
    }
    void await_resume() const noexcept {}
};

Wait seconds(float s);      // scaled time: stops while the time scale is 0
Wait realSeconds(float s);  // real time
Wait nextFrame();
Wait endOfFrame();
Wait waitUntil(std::function<bool()> condition);

// Waits for anything with done() (an HTTP request) and hands it back.
template <class R>
struct DoneAwaiter {
    std::shared_ptr<R> request;
    bool await_ready() const { return !request || request->done(); }
    void await_suspend(std::coroutine_handle<TaskPromise> h) {
        auto r = request;
        h.promise().ready = [r] { return r->done(); };
        h.promise().phase = WakePhase::Update;
    }
    std::shared_ptr<R> await_resume() { return request; }
};
template <class R>
DoneAwaiter<R> untilDone(std::shared_ptr<R> request) {
    return DoneAwaiter<R>{std::move(request)};
}

// Handle of a started task, for stopping it.
struct TaskHandle {
    long id = 0;
    std::shared_ptr<bool> finished;
    bool done() const { return !finished || *finished; }
};

}  // namespace engine
