#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace vestiq {

// Holds what Shared<T>() hands out. There is one at a time, owned by the World.
class SharedState {
public:
    SharedState();
    SharedState(const SharedState&) = delete;
    SharedState& operator=(const SharedState&) = delete;
    ~SharedState();

    template <class T>
    static T& Get() {
        static const size_t index = NextIndex();
        void* found = Find(index);
        return *static_cast<T*>(found ? found : Keep(index, std::make_shared<T>()));
    }

private:
    static size_t NextIndex();
    static void* Find(size_t index);
    static void* Keep(size_t index, std::shared_ptr<void> value);

    std::vector<std::shared_ptr<void>> values;
    std::vector<size_t> creationOrder;
};

// The one T of this run of the game: made on first use, destroyed after every object, last made first. It stands in
// for a mutable static, so that a test gets a fresh one with each World. Engine thread only.
template <class T>
T& Shared() {
    return SharedState::Get<T>();
}

}  // namespace vestiq
