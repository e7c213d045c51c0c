#pragma once
// A listener list with the semantics of a C# multicast delegate: Invoke runs the
// listeners present when it starts, in the order they were added. Listeners added
// during an invoke first run on the next one; listeners removed during it still run.
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

using ListenerId = std::uint64_t;

template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    ListenerId AddListener(Listener listener) {
        const ListenerId id = nextId_++;
        entries_.push_back({id, std::make_shared<Listener>(std::move(listener))});
        return id;
    }

    bool RemoveListener(ListenerId id) {
        return std::erase_if(entries_, [id](const Entry& e) { return e.id == id; }) > 0;
    }

    void RemoveAllListeners() { entries_.clear(); }

    size_t listenerCount() const { return entries_.size(); }

    // The snapshot keeps each listener alive while it runs, even one that removes itself.
    void Invoke(Args... args) {
        const std::vector<Entry> snapshot = entries_;
        for (const Entry& entry : snapshot) (*entry.call)(args...);
    }

private:
    struct Entry {
        ListenerId id;
        std::shared_ptr<Listener> call;
    };
    std::vector<Entry> entries_;
    ListenerId nextId_ = 1;
};

}  // namespace engine
