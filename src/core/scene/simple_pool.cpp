/*
 * Recycles objects through one queue for each template. Spawn takes the front of the queue or
 * makes a new object, and Despawn switches the object off and puts it at the back. The PoolMember
 * on each made object leads Despawn to the right queue, and its flag keeps the object from being
 * queued twice.
 */
#include "core/scene/simple_pool.h"

#include <deque>
#include <map>

#include "core/scene/prefab_storage.h"

namespace game {
namespace {

/// The waiting objects of one template, the oldest first.
struct Pool {
    std::deque<Ref<Object>> inactive;
};

/// Marks an object that a pool made.
struct PoolMember : Component {
    explicit PoolMember(std::shared_ptr<Pool> pool) : myPool(std::move(pool)) {}

    // Shares ownership with the map, so an object still in use when its pool is forgotten has a
    // valid queue to go to when it is handed back.
    std::shared_ptr<Pool> myPool;
    bool isWaiting = false;
};

std::map<const Template*, std::shared_ptr<Pool>> pools;

// The reference points into the map; it survives the adding of other pools but not the erasing of
// this one.
const std::shared_ptr<Pool>& PoolOf(const Template& source) {
    std::shared_ptr<Pool>& pool = pools[&source];
    if (!pool) pool = std::make_shared<Pool>();
    return pool;
}

Object* Storage() {
    return PrefabStorage::Instance() ? &PrefabStorage::Instance()->object : nullptr;
}

/// Inactive, so that none of its hooks runs before it is in its place.
Object& Make(const Template& source) {
    if (!source.build) throw std::invalid_argument("SimplePool: the template is empty");
    // Lasts to the end of the function, so the object is already inactive and marked when hooks
    // may run again.
    const HoldHooks hold;
    Object& made = Instantiate(source, Storage());
    made.SetActive(false);
    made.Add<PoolMember>(PoolOf(source));
    return made;
}

Object* TakeWaiting(Pool& pool) {
    // Entries whose object has been destroyed in the meantime read as null and are dropped on the
    // way. A null result means that nothing usable waits.
    while (!pool.inactive.empty()) {
        Object* oldest = pool.inactive.front();
        pool.inactive.pop_front();
        if (oldest) return oldest;
    }
    return nullptr;
}

} // namespace

Object& SimplePool::Spawn(const Template& source, Vec3 position, Quat rotation, bool active) {
    Object* waiting = TakeWaiting(*PoolOf(source));
    Object& spawned = waiting ? *waiting : Make(source);
    // If the flag stayed set, the next Despawn would take the object for one already queued and
    // leave it active.
    spawned.Get<PoolMember>()->isWaiting = false;
    // The object is placed before it is switched on, so that it does not become active at its
    // former position.
    spawned.SetPosition(position).SetRotation(rotation).SetActive(active);
    return spawned;
}

void SimplePool::Despawn(Object* object) {
    if (!object) return;
    auto* member = object->Get<PoolMember>();
    // Without the mark there is no pool to return to.
    if (!member) return object->Destroy();

    // Asking the mark, not whether it is active, also takes back an effect that has switched itself off.
    if (!std::exchange(member->isWaiting, true)) {
        object->SetActive(false);
        member->myPool->inactive.push_back(object);
    }
    // Done for an object that already waits too, which brings it back under the storage if it was
    // moved elsewhere.
    object->SetParent(Storage());
}

std::vector<Ref<Object>> SimplePool::Preload(const Template& source, int quantity) {
    std::vector<Ref<Object>> made;
    for (int i = 0; i < quantity; ++i) {
        // Calls Make and not Spawn, which would hand out the object queued in the round before and
        // so never add a second one.
        made.push_back(Make(source));
        Despawn(made.back().Get());
    }
    return made;
}

int SimplePool::GetStackCount(const Template& source) {
    // Looks the pool up without PoolOf, which would create one merely for being asked.
    const auto found = pools.find(&source);
    return found == pools.end() ? 0 : static_cast<int>(found->second->inactive.size());
}

int SimplePool::PoolCount() {
    return static_cast<int>(pools.size());
}

int SimplePool::QueuedCount() {
    size_t queued = 0;
    for (const auto& [source, pool] : pools) queued += pool->inactive.size();
    return static_cast<int>(queued);
}

void SimplePool::ClearAllPoolType(const Template& source) {
    // Without this test, PoolOf below would create a pool only for it to be erased.
    if (!pools.contains(&source)) return LogDebug("not ct,eturn");
    while (Object* waiting = TakeWaiting(*PoolOf(source))) waiting->Destroy();
    pools.erase(&source);
}

void SimplePool::ClearPool() {
    pools.clear();
}

} // namespace game
