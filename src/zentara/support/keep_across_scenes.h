#pragma once

#include "engine/core/shared.h"
#include "engine/scene/object.h"

namespace vestiq {

// Keeps its object when another scene is loaded. Any later object that carries one is destroyed.
class KeepAcrossScenes : public Component {
    struct First {
        Ref<KeepAcrossScenes> instance;
    };

    void OnCreate() override {
        if (auto& first = Shared<First>().instance)
            GetObject()->Destroy();
        else
            first = this;
        GetObject()->KeepAcrossLoads();
    }
};

}  // namespace vestiq
