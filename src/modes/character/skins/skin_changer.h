#pragma once

#include <optional>
#include <vector>

#include "core/prelude.h"
#include "core/rewards/reward_types.h"
#include "engine/math/color.h"
#include "engine/scene/object.h"
#include "engine/tween/tween.h"

namespace engine {
class MeshRenderer;
}

namespace game {

class Character;

/// The numbered looks of a figure.
NAMED_ENUM(Skin, Default, Skin1, Skin2, Skin3, Skin4);

/// Dresses one figure of the character mode: the player's hat, chosen by the equipped background's id (the
/// two share their numbers), the body shown again when the vision booster reveals the others, and the short
/// effects on the body. Each effect tweens the body's material properties "_Transparent" (0 the plain look,
/// 1 the whole effect) and "_Speed", tints the body to match and throws a small burst of paint.
class SkinChanger : public Component {
public:
    /// Of the figures' layers; nothing here reads them.
    static constexpr int allyLayer = 13;
    static constexpr int enemyLayer = 9;

    /// The figure dressed: whether it is the player, and whether it keeps the look of the template it was
    /// made from, are asked of it each time. Without one, it is no player's and keeps no look.
    Ref<Character> character;

    /// Shown while no chosen hat is worn; may be null.
    Ref<Object> defaultHat;
    std::vector<Ref<MeshRenderer>> bodyRenderers;
    std::vector<Ref<Object>> accessories;
    /// What carries a chosen hat; without it the figure wears none.
    Ref<Object> hatParentPosition;
    /// Of the hat worn; null while none is.
    Ref<MeshRenderer> meshHat;
    int idHat = 0;
    Skin skin = Skin::Default;
    /// The ice that a freeze shows around the body; made at the first freeze, round the body as it stands.
    Ref<MeshRenderer> iceShell;

    const std::vector<Ref<MeshRenderer>>& BodyRenderers() const { return bodyRenderers; }
    /// Takes every mesh below the body as the body's renderers.
    void CollectBodyRenderers(Object& body);

    /// When the figure is renewed or given its skin. A figure whose template index is above 0 keeps its look.
    void Init(bool isPlayer);
    /// Of the figure dressed.
    bool IsPlayer() const;
    int TemplateIndex() const;
    /// Puts on the hat of the equipped background's id.
    void InitHat();
    /// Takes off the worn hat; then puts on that hat, or with a negative id shows the default hat. An id with
    /// no hat shows the default hat, as no hat chosen does.
    void ChangeHat(int id);
    /// The hat object worn, or null.
    Object* WornHat() const;
    void ChangeSkin(TypeEquipment kind, int id);
    void ChangeSkin(int id);

    void HideAllRenderers();
    /// Shows the body; the accessories stay as they are.
    void ShowAllRenderers();
    /// Only the objects themselves, not their children.
    void SetRenderersLayer(int layer);
    static void SetLayerRecursively(Object& object, int layer);
    /// After a revive; figures have no skills to set up.
    void InitSkill() {}

    /// A red blink.
    void GetDamageFX();
    /// Turns the body to ice.
    void GetFreezeFX();
    /// Thaws it.
    void GetUnfreezeFX();
    /// A yellow jolt.
    void GetElectricShockFX();

    void OnStart() override;

private:
    void OnPlayerEquipSkin();
    /// Tweens a float property of every body material from where each stands, tinting the body toward
    /// `tint` in step with the value.
    void TweenBody(std::string_view property, float to, float seconds, Ease ease, std::optional<Color> tint);
    /// The same for one body renderer, the tint following the value over `peak`.
    Tween TweenPart(size_t index, std::string_view property, float to, float seconds,
                    std::optional<Color> tint, float peak);
    void Paint(size_t index, std::string_view property, float value, std::optional<Color> tint, float amount);
    /// The ice around the body, made when first asked for.
    MeshRenderer& IceShell();

    Ref<Object> wornHat;
    /// The colour of each body renderer before the first effect.
    std::vector<Color> plainColors;
};

} // namespace game
