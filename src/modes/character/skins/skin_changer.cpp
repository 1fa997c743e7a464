/*
 * Manages a figure's hat, body visibility and body effects. Hat changes come through Init or the
 * equip event and end in ChangeHat. Effects start tweens through TweenPart, whose every step lands
 * in Paint, where the material property, the tint and the ice are set together. Paint blends from
 * the colours remembered in plainColors, which run parallel to bodyRenderers by index, so the two
 * lists must change together.
 */
#include "modes/character/skins/skin_changer.h"

#include "core/events/event_broker.h"
#include "core/player/player_data_manager.h"
#include "core/scene/prefab_storage.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_emitter.h"
#include "engine/tween/tween.h"
#include "modes/character/character/character.h"
#include "modes/character/skins/body_effects.h"

namespace game {
namespace {

constexpr std::string_view kTransparent = "_Transparent";
constexpr std::string_view kSpeed = "_Speed";
/// Where on a figure the bursts start, in metres above its feet.
constexpr float kChestHeight = 1.1f;

} // namespace

void SkinChanger::OnStart() {
    if (EventBroker* broker = EventBroker::Instance()) {
        broker->OnShowEnemy.Add(this, &SkinChanger::ShowAllRenderers);
        broker->OnPlayerEquipSkin.Add(this, &SkinChanger::OnPlayerEquipSkin);
    }
}

void SkinChanger::OnPlayerEquipSkin() {
    // The event reaches every figure's changer, so the ones that are not the player must ignore
    // it.
    if (IsPlayer()) Init(true);
}

bool SkinChanger::IsPlayer() const {
    return character && character->IsPlayer();
}

int SkinChanger::TemplateIndex() const {
    return character ? character->templateIndex : 0;
}

void SkinChanger::CollectBodyRenderers(Object& body) {
    bodyRenderers.clear();
    // Old colours would be applied to the wrong parts after a new collection; Paint takes them
    // afresh at the next effect.
    plainColors.clear();
    const std::function<void(Object&)> collect = [&](Object& at) {
        if (MeshRenderer* renderer = at.Get<MeshRenderer>()) bodyRenderers.emplace_back(*renderer);
        for (Object* child : at.Children()) collect(*child);
    };
    collect(body);
}

void SkinChanger::Init(bool isPlayerCharacter) {
    // Figures made from a later template return before any hat is touched.
    if (TemplateIndex() > 0) return;
    LogDebug("Set Skin");
    if (isPlayerCharacter) InitHat();
}

void SkinChanger::InitHat() {
    ChangeHat(PlayerDataManager::GetIdEquip(TypeEquipment::BG));
}

void SkinChanger::ChangeHat(int id) {
    // The old hat goes first, so even the early returns below leave no chosen hat on the figure.
    if (Object* worn = WornHat()) worn->Destroy();
    meshHat = {};
    if (!hatParentPosition) return;
    const PrefabStorage* storage = PrefabStorage::Instance();
    const int hats = storage ? static_cast<int>(storage->Hats.size()) : 0;
    // Without a storage the count is 0, so every id from 0 up falls back to the default hat and
    // storage is not dereferenced below.
    if (id >= hats) {
        static bool logged = false;
        // The flag is shared by all figures, so the warning appears once per run, not once per
        // figure.
        if (!std::exchange(logged, true))
            LogWarning("There is no hat {} among {}; the default hat is worn", id, hats);
        id = -1;
    }
    if (defaultHat) defaultHat->SetActive(id < 0);
    if (id < 0) return;
    // Set only when a chosen hat is put on; showing the default hat leaves the last number here.
    idHat = id;
    Object& hat = Instantiate(storage->Hats[id], hatParentPosition.Get());
    MeshRenderer* mesh = hat.Get<MeshRenderer>();
    if (!mesh) mesh = hat.GetInChildren<MeshRenderer>();
    // A hat of several parts is known by its first mesh; its root is what is taken off.
    meshHat = mesh ? Ref<MeshRenderer>(*mesh) : Ref<MeshRenderer>();
    wornHat = hat;
}

Object* SkinChanger::WornHat() const {
    return wornHat.Get();
}

void SkinChanger::ChangeSkin(TypeEquipment kind, int id) {
    // Other kinds of equipment leave the skin number unchanged.
    if (kind == TypeEquipment::BOLT) skin = static_cast<Skin>(id);
}

void SkinChanger::ChangeSkin(int id) {
    skin = static_cast<Skin>(id);
}

void SkinChanger::HideAllRenderers() {
    for (const Ref<MeshRenderer>& renderer : bodyRenderers)
        if (renderer) renderer->object.SetActive(false);
    for (const Ref<Object>& accessory : accessories)
        if (accessory) accessory->SetActive(false);
}

void SkinChanger::ShowAllRenderers() {
    for (const Ref<MeshRenderer>& renderer : bodyRenderers)
        if (renderer) renderer->object.SetActive(true);
}

void SkinChanger::SetRenderersLayer(int layer) {
    for (const Ref<MeshRenderer>& renderer : bodyRenderers)
        if (renderer) renderer->object.SetLayer(layer);
    for (const Ref<Object>& accessory : accessories)
        if (accessory) accessory->SetLayer(layer);
}

void SkinChanger::SetLayerRecursively(Object& target, int layer) {
    target.SetLayer(layer);
    for (Object* child : target.Children()) SetLayerRecursively(*child, layer);
}

void SkinChanger::GetDamageFX() {
    // One strength is drawn for the whole body, so all parts blink alike. With a peak of 1 the
    // tint is as strong as the value, 0.3 to 0.6.
    const float amount = Random::Shared().Range(0.3f, 0.6f);
    for (size_t i = 0; i < bodyRenderers.size(); ++i) {
        TweenPart(i, kTransparent, amount, 0.12f, body_effects::kHurt, 1)
            .SetEase(Ease::InQuad)
            .OnComplete([this, i] {
                TweenPart(i, kTransparent, 0, 0.12f, body_effects::kHurt, 1).SetEase(Ease::OutQuad);
            });
    }
    body_effects::Burst(object, body_effects::Hurt(), kChestHeight);
}

void SkinChanger::GetFreezeFX() {
    // Made before the tween, because Paint shows the ice only if it already exists.
    IceShell();
    TweenBody(kTransparent, 1, 0.12f, Ease::InQuad, body_effects::kIce);
    body_effects::Burst(object, body_effects::Frost(), kChestHeight);
}

void SkinChanger::GetUnfreezeFX() {
    // Tinting with the ice colour on the way down to 0 is also what fades the ice block and
    // finally hides it.
    TweenBody(kTransparent, 0, 0.12f, Ease::InQuad, body_effects::kIce);
    body_effects::Burst(object, body_effects::Thaw(), kChestHeight);
}

void SkinChanger::GetElectricShockFX() {
    // No tint here: the tween of "_Speed" below colours the same materials, and two tints would
    // overwrite each other each frame.
    TweenBody(kTransparent, 1, 0.1f, Ease::InQuad, std::nullopt);
    // The jolt's colour follows the flicker, which ends 2.6 s later.
    constexpr float kFlicker = 0.25f;
    for (size_t i = 0; i < bodyRenderers.size(); ++i) {
        // The peak equals the target, so a speed of 0.125 gives half of the tint and 0.25 all of
        // it.
        TweenPart(i, kSpeed, kFlicker, 0.1f, body_effects::kShock, kFlicker).OnComplete([this, i] {
            TweenPart(i, kSpeed, 0, 0.1f, body_effects::kShock, kFlicker).SetDelay(2.5f);
        });
    }
    body_effects::Burst(object, body_effects::Sparks(), kChestHeight);
}

MeshRenderer& SkinChanger::IceShell() {
    if (iceShell) return *iceShell;
    Vec3 low(0), high(0);
    bool any = false;
    for (const Ref<MeshRenderer>& renderer : bodyRenderers) {
        if (!renderer || !renderer->mesh) continue;
        // Each bit of the number picks min or max on one axis: 5 is binary 101, so max x, min y,
        // max z. All eight corners are needed because a turned part can have any of them outermost
        // in the figure's space.
        for (int corner = 0; corner < 8; ++corner) {
            const Vec3 min = renderer->mesh->Min(), max = renderer->mesh->Max();
            const Vec3 local(corner & 1 ? max.x : min.x, corner & 2 ? max.y : min.y,
                             corner & 4 ? max.z : min.z);
            const Vec3 point = object.ToLocal(renderer->object.ToWorld(local));
            // The first point replaces the zero start values, which would otherwise pull the box
            // to the figure's origin.
            low = any ? glm::min(low, point) : point;
            high = any ? glm::max(high, point) : point;
            any = true;
        }
    }
    // With no mesh to measure, a box 0.6 wide and deep and 1.2 high standing on the origin takes
    // its place.
    if (!any) high = Vec3(0.3f, 1.2f, 0.3f), low = Vec3(-0.3f, 0, -0.3f);
    iceShell = body_effects::AddIceShell(object, low, high);
    return *iceShell;
}

void SkinChanger::TweenBody(std::string_view property, float to, float seconds, Ease ease,
                            std::optional<Color> tint) {
    for (size_t i = 0; i < bodyRenderers.size(); ++i)
        TweenPart(i, property, to, seconds, tint, 1).SetEase(ease);
}

Tween SkinChanger::TweenPart(size_t index, std::string_view property, float to, float seconds,
                             std::optional<Color> tint, float peak) {
    // Made in the changer's name, so that a tween never outlives it; a part that has gone is left alone.
    const Ref<MeshRenderer> part = bodyRenderers[index];
    // The start value is read from the material itself, so an effect that follows another carries
    // on from where the property stands.
    return TweenProperty(
        this, [part, property] { return part ? part->material.GetFloat(property) : 0.0f; }, to, seconds,
        [this, index, part, property, tint, peak](float value) {
            // The list may have been collected again while the tween ran; the index then could
            // name another part, which must not be painted.
            if (index < bodyRenderers.size() && bodyRenderers[index] == part)
                Paint(index, property, value, tint, value / peak);
        });
}

void SkinChanger::Paint(size_t index, std::string_view property, float value, std::optional<Color> tint,
                        float amount) {
    MeshRenderer* renderer = bodyRenderers[index].Get();
    if (!renderer) return;
    // Colours are taken before the first change to a material, for all parts at once, since a part
    // painted earlier would pass its tint off as plain. Only missing entries are added, so later
    // effects keep the first record.
    if (plainColors.size() < bodyRenderers.size()) {
        for (size_t i = plainColors.size(); i < bodyRenderers.size(); ++i)
            plainColors.push_back(bodyRenderers[i] ? bodyRenderers[i]->material.color : kWhite);
    }
    renderer->material.SetFloat(property, value);
    if (!tint) return;
    // The block is shared by all parts, so each part's step sets it again with its own amount.
    if (*tint == body_effects::kIce && iceShell) body_effects::ShowIceShell(*iceShell, amount);
    const Color plain = plainColors[index];
    // Blends from the plain colour, not the present one, so repeated effects do not darken the
    // body. White under the hurt tint at amount 0.5 has its green go from 1 to about 0.78. The
    // plain alpha is kept.
    renderer->material.color = Lerp(plain, plain * *tint, Clamp01(amount)).WithAlpha(plain.a);
}

} // namespace game
