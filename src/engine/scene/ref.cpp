/*
 * Gives each Owner a slot with a generation, so that a Ref can tell whether its target is alive
 * without touching the target's memory. The constructor takes a slot, Retire empties it for reuse,
 * and Resolve matches generations.
 */
#include "engine/scene/ref.h"

#include <cstdlib>
#include <vector>

#include "platform/log.h"

namespace engine {
namespace {

struct SlotTable {
    struct Entry {
        Owner* owner = nullptr;
        uint32_t generation = 1;
    };
    std::vector<Entry> entries;
    std::vector<uint32_t> unused;
};

// Never destroyed: owners with static lifetime retire after everything else is gone.
SlotTable& Slots() {
    static auto* table = new SlotTable;
    return *table;
}

} // namespace

Owner* detail::Resolve(Slot slot) {
    if (slot.generation == 0) return nullptr;
    const SlotTable::Entry& entry = Slots().entries[slot.index];
    return entry.generation == slot.generation ? entry.owner : nullptr;
}

void detail::FailEmptyRef(const char* where) {
    platform::LogError("An empty reference was used: {}", where);
    std::abort();
}

Owner::Owner() {
    SlotTable& table = Slots();
    if (table.unused.empty()) {
        table.unused.push_back(static_cast<uint32_t>(table.entries.size()));
        table.entries.emplace_back();
    }
    slot.index = table.unused.back();
    table.unused.pop_back();
    table.entries[slot.index].owner = this;
    slot.generation = table.entries[slot.index].generation;
}

Owner::~Owner() {
    Retire();
}

void Owner::Retire() {
    // The destructor retires again after an explicit Retire; without this check the index would be
    // listed as unused twice and two owners would share it.
    if (!IsAlive()) return;
    SlotTable& table = Slots();
    // A Ref holding generation 1 stops matching once the entry says 2, even when a new owner has
    // the slot.
    table.entries[slot.index] = {nullptr, slot.generation + 1};
    table.unused.push_back(slot.index);
}

Owner& WholeRun() {
    static Owner owner;
    return owner;
}

} // namespace engine
