#include "engine/core/ref.h"

#include <stdexcept>
#include <vector>

#include "engine/core/type_name.h"

namespace vestiq {
namespace {

struct Slots {
    std::vector<uint32_t> generations;
    std::vector<uint32_t> free;
};

Slots& GetSlots() {
    static Slots slots;
    return slots;
}

}  // namespace

const uint32_t* Life::generations = nullptr;

Tracked::Tracked() {
    Slots& slots = GetSlots();
    if (slots.free.empty()) {
        slots.free.push_back(static_cast<uint32_t>(slots.generations.size()));
        slots.generations.push_back(1);
        Life::generations = slots.generations.data();
    }
    life.slot = slots.free.back();
    life.generation = slots.generations[life.slot];
    slots.free.pop_back();
}

Tracked::~Tracked() {
    Slots& slots = GetSlots();
    // A slot whose generation wraps round is retired, so that no old Ref ever comes back to life.
    if (++slots.generations[life.slot] != 0) slots.free.push_back(life.slot);
}

void ThrowNullRef(const std::type_info& ref) { throw std::logic_error("used a null " + TypeName(ref)); }

}  // namespace vestiq
