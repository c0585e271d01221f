/*
 * Stores one value per type for the single live SharedState. Get takes an index once per type,
 * looks the value up with Find, and hands a new one to Keep when Find returns null.
 */
#include "engine/core/shared.h"

#include <stdexcept>

namespace vestiq {
namespace {

SharedState* current = nullptr;

}  // namespace

SharedState::SharedState() {
    if (current) throw std::logic_error("there is already a world");
    current = this;
}

SharedState::~SharedState() {
    // The list is tested afresh each time because a value's destructor may itself create another.
    // Until the loop ends, destructors can still reach values made earlier.
    while (!creationOrder.empty()) {
        size_t index = creationOrder.back();
        creationOrder.pop_back();
        std::shared_ptr<void> last = std::move(values[index]);
    }
    current = nullptr;
}

size_t SharedState::NextIndex() {
    static size_t next = 0;
    return next++;
}

void* SharedState::Find(size_t index) {
    if (!current) throw std::logic_error("there is no world");
    return index < current->values.size() ? current->values[index].get() : nullptr;
}

void* SharedState::Keep(size_t index, std::shared_ptr<void> value) {
    if (index >= current->values.size()) current->values.resize(index + 1);
    // T's constructor has finished by now, so whatever it asked for stands earlier in the order
    // and outlives it.
    current->creationOrder.push_back(index);
    current->values[index] = std::move(value);
    return current->values[index].get();
}

}  // namespace vestiq
