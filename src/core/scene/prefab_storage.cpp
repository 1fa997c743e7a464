/*
 * Keeps a reference to the storage constructed last, for Instance to return.
 */
#include "core/scene/prefab_storage.h"

namespace game {
namespace {

Ref<PrefabStorage> instance;

} // namespace

PrefabStorage::PrefabStorage() {
    instance = this;
}

PrefabStorage* PrefabStorage::Instance() {
    return instance;
}

} // namespace game
