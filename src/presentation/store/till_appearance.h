#pragma once

#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_effect.h"
#include "presentation/overlays/mouse_click.h"
#include "simulation/ports/appearances.h"

namespace vestiq {

class CustomerAppearance;
class Figure;
class Till;

// A till's counter, cashier, cash and queue. A tap on the queue finishes the sale in progress.
class TillAppearance : public ITillAppearance {
public:
    Ref<Object> tillModel;
    // It takes the colour of the item on sale.
    Ref<MeshRenderer> queueModel;
    Ref<Object> wait;
    // Its children are the piles of cash, smallest first.
    Ref<Object> cash;
    // Over the pile; a tap takes the money, as the overlay's collect button does. It is there while a pile is, and
    // throughout the lesson on collecting.
    Ref<MouseClick> cashButton;
    // These two take turns as the till is unlocked and locked.
    Ref<Object> cashier;
    Ref<Object> barrier;
    Ref<Figure> cashierFigure;
    // Its children are the places in the queue, front first and two abreast.
    Ref<Object> queue;
    // Its children are where those stand whom the queue has no place for, nearest the queue first. Each keeps a place
    // and moves up as those ahead of them go; any beyond the last place wait at `wait`.
    Ref<Object> line;
    Ref<ParticleEffect> cashManager;
    Ref<ParticleEffect> cashPlayer;
    Ref<ParticleEffect> upgradeEffect;

    Ref<Till> GetTill() const { return till; }
    void Bind(Ref<Till> value);

    // Opens the panel of an unlocked till.
    void Open() const;
    void OnUnlock() { upgradeEffect->Play(); }
    void OnResetStore() override { upgradeEffect->Play(); }
    void OnBigUpgrade() override { upgradeEffect->Play(); }
    void OnManagerCollect() override { cashManager->Play(); }
    void OnPlayerCollect() { cashPlayer->Play(); }
    // Swaps the places in pairs, so that only the lane that has lost its front customer moves up.
    void ShiftQueue() override;
    // Where the figure is to stand in the line, which it joins at the back if it is not in it yet.
    Ref<Object> PlaceInLine(Ref<CustomerAppearance> figure);

private:
    void OnUpdate() override;
    void TapQueue();
    void ShowCash();
    void MoveLineUp();
    Ref<Object> LinePlace(size_t index) const;

    Ref<Till> till;
    std::vector<Ref<CustomerAppearance>> waiting;
};

}  // namespace vestiq
