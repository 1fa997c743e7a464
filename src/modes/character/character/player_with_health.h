#pragma once

#include "modes/character/character/character.h"

namespace game {

class CooldownSprite;

/// The player: survives `maxHealth` hits each life, each shown by a paint splash turned away from the
/// one who hit; the last hit kills.
class PlayerWithHealth : public Character {
public:
    void Revive() override;
    void Renew(bool isResetCollector = false) override;
    /// A hit: false while it is not the last one.
    bool Die(Character* killer) override;

    int MaxHealth() const { return maxHealth; }
    void SetMaxHealth(int value) { maxHealth = value; }
    int CurrentHealth() const { return currentHealth; }
    /// Also shows current over maximum on the health bar.
    void SetCurrentHealth(int value);
    /// What the health bar shows, 0..1.
    float BarRatio() const { return barRatio; }
    CooldownSprite* HeathBar() const;

    /// Played at each hit that does not kill, turned to look away from the killer.
    Ref<Object> bloodSplashFX;
    /// The bar over the player; may be empty.
    Ref<CooldownSprite> heathBar;
    Event<PlayerWithHealth&> OnGetHit;

private:
    void SetBar(float ratio);
    void Splash(const Character* killer);

    int maxHealth = 5;
    int currentHealth = 0;
    float barRatio = 1;
};

} // namespace game
