#pragma once
// Typed multicast events, raised synchronously in subscription order.
// Subscribing or leaving during a raise is safe: a raise walks a snapshot,
// and a handler removed mid-raise is not called afterwards.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

class Subscription;

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    // Returns an id for remove().
    int add(Handler handler) {
        auto slot = std::make_shared<Slot>(Slot{++lastId_, std::move(handler), true});
        slots_->push_back(slot);
        return slot->id;
    }

    void remove(int id) {
        auto& v = *slots_;
        for (auto it = v.begin(); it != v.end(); ++it) {
            if ((*it)->id == id) {
                (*it)->alive = false;
                v.erase(it);
                return;
            }
        }
    }

    // A subscription that leaves when it goes out of scope.
    [[nodiscard]] Subscription subscribe(Handler handler);

    void raise(Args... args) const {
        const auto snapshot = *slots_;
        for (const auto& slot : snapshot)
            if (slot->alive) slot->fn(args...);
    }

    void clear() {
        for (auto& s : *slots_) s->alive = false;
        slots_->clear();
    }
    std::size_t count() const { return slots_->size(); }

private:
    struct Slot {
        int id;
        Handler fn;
        bool alive;
    };
    // Held by pointer so a Subscription can outlive a moved-from event safely.
    std::shared_ptr<std::vector<std::shared_ptr<Slot>>> slots_ = std::make_shared<std::vector<std::shared_ptr<Slot>>>();
    int lastId_ = 0;
    friend class Subscription;
};

// Leaves its event when destroyed; safe if the event died first.
class Subscription {
public:
    Subscription() = default;
    template <class E>
    Subscription(E& event, int id) {
        std::weak_ptr<void> alive = event.slots_;
        E* e = &event;
        leave_ = [alive, e, id] {
            if (!alive.expired()) e->remove(id);
        };
    }
    Subscription(Subscription&& o) noexcept : leave_(std::exchange(o.leave_, {})) {}
    Subscription& operator=(Subscription&& o) noexcept {
        if (this != &o) {
            reset();
            leave_ = std::exchange(o.leave_, {});
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { reset(); }
    void reset() {
        if (leave_) std::exchange(leave_, {})();
    }

private:
    std::function<void()> leave_;
};

template <class... Args>
Subscription Event<Args...>::subscribe(Handler handler) {
    return Subscription(*this, add(std::move(handler)));
}

}  // namespace engine
