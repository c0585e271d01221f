#include "framework/state/state_controller.h"

namespace vestiq {

void StateController::Add(std::function<bool()> test, std::function<void()> success, std::function<void()> failure) {
    data.push_back({std::move(test), std::move(success), std::move(failure)});
}

void StateController::AddActivation(std::function<bool()> test, Ref<Object> object) {
    Add(std::move(test), [object] { object->SetActive(true); }, [object] { object->SetActive(false); });
}

void StateController::Update() const {
    for (const StateData& entry : data) (entry.test() ? entry.success : entry.failure)();
}

}  // namespace vestiq
