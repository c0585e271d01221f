#include "framework/singleton.h"

#include "engine/core/log.h"
#include "engine/core/shared.h"
#include "engine/core/type_name.h"

namespace vestiq {
namespace {

using Singletons = std::vector<Ref<Singleton>>;

}  // namespace

std::vector<Ref<Singleton>> Singleton::GetAll() { return Shared<Singletons>(); }

Ref<Singleton> Singleton::Find(const std::type_info& type) {
    for (const auto& singleton : Shared<Singletons>()) {
        const Singleton& registered = *singleton;
        if (typeid(registered) == type) return singleton;
    }
    return nullptr;
}

void Singleton::Register() {
    if (Find(typeid(*this))) return Log::Error("there is already a singleton for {}", TypeName(typeid(*this)));
    Shared<Singletons>().emplace_back(this);
}

void Singleton::Unregister() { std::erase(Shared<Singletons>(), Ref<Singleton>(this)); }

}  // namespace vestiq
