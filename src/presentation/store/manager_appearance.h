#pragma once

#include "engine/render/particle_effect.h"
#include "simulation/ports/appearances.h"

namespace vestiq {

class Figure;
class Manager;

// The manager's vault and figure.
class ManagerAppearance : public IManagerAppearance {
public:
    Ref<ParticleEffect> upgradeEffect;
    Ref<ParticleEffect> vaultEffect;
    Ref<ParticleEffect> boostStartEffect;
    Ref<ParticleEffect> boostActive;
    Ref<Figure> figure;
    // What the figure holds while it has money.
    SharedMesh takings;

    Ref<Manager> GetManager() const { return manager; }
    void Bind(Ref<Manager> value);

    // Opens the manager's panel, unless the store is locked.
    void Open() const;
    void OnBoostTriggered() { boostStartEffect->Play(); }
    void OnBigUpgrade() override { upgradeEffect->Play(); }
    void OnBoostGained() override { OnBoostTriggered(); }
    void OnPutInVault() override { vaultEffect->Play(); }

private:
    void OnUpdate() override;

    Ref<Manager> manager;
};

}  // namespace vestiq
