/*
 * Lets a player buy levels for whatever entity the derived panel returns from Entity(). The
 * toggles decide how many levels a purchase covers, and the price, the button state and the
 * purchase itself follow from that number. Levels count from 0 inside and from 1 on screen, hence
 * the + 1 in the milestone sums. A derived panel sets initialLevel on opening, so that
 * PassedMilestone() can judge the whole visit.
 */
#include "presentation/details/level_panel.h"

#include "simulation/money_formatter.h"
#include "simulation/ports/sound.h"
#include "simulation/store/store.h"

namespace vestiq {

namespace {

int MilestoneStep(int level) { return level < 99 ? 25 : 100; }

}  // namespace

// The step comes from the level before the purchase. Going from 20 to 24 compares 21 / 25 = 0 with
// 25 / 25 = 1, so it counts; going from 99 to 150 compares 100 / 100 with 151 / 100, both 1, and
// does not.
bool LevelPanel::IsBigUpgrade(int previous, int current) {
    int step = MilestoneStep(previous);
    return (previous + 1) / step < (current + 1) / step;
}

// Level 11 gives 12 / 25 = 0.48. On a milestone itself the remainder is 0, so the bar starts again
// from empty.
float LevelPanel::FillAmount(int level) {
    int step = MilestoneStep(level);
    return static_cast<float>((level + 1) % step) / static_cast<float>(step);
}

int LevelPanel::UpgradeLevels() const {
    // With none of the first three toggles on, the maximum applies. It is raised to at least 1, so
    // that a player who can afford nothing still sees the price of one level.
    return toggle1->IsOn() ? 1 : toggle10->IsOn() ? 10 : toggle50->IsOn() ? 50 : std::max(Entity().MaxUpgrades(), 1);
}

double LevelPanel::UpgradeCost() const { return Entity().GetUpgradeCost(UpgradeLevels()); }

bool LevelPanel::PassedMilestone() const { return IsBigUpgrade(initialLevel, Entity().Level()); }

void LevelPanel::OnCreate() {
    Panel::OnCreate();
    upgrade->onClick.Add(this, [this] { DoUpgrade(); });
}

void LevelPanel::ShowLevel() {
    const BusinessEntityBase& entity = Entity();
    const std::string& currency = entity.GetStore()->Currency();
    level->SetValue(entity.Unlocked() ? FormatMoney("Level {0}", entity.Level() + 1) : "Locked");
    progress->SetFillAmount(FillAmount(entity.Level()));
    upgrade->interactable = entity.Unlocked() ? entity.CanUpgrade(UpgradeLevels()) : entity.CanUnlock();
    upgrade->Label()->SetValue(entity.Unlocked() ? FormatMoney("Upgrade {0}{1:$}", currency, UpgradeCost())
                                                 : FormatMoney("Unlock {0}{1:$}", currency, entity.UnlockCost()));
}

void LevelPanel::DoUpgrade() {
    // A locked entity is unlocked by this tap and gains no levels, so neither effect nor sound
    // follows here.
    if (!Entity().Unlocked()) return Entity().Unlock();
    // Read before the purchase, because Upgrade() changes the level that the milestone test starts
    // from.
    int before = Entity().Level();
    Entity().Upgrade(UpgradeLevels());
    bool big = IsBigUpgrade(before, Entity().Level());
    if (big) bigUpgradeEffect->Play();
    Port<ISound>().Play(big ? BigUpgradeSound() : "upgradeTill");
}

}  // namespace vestiq
