/*
 * Keeps the table that turns an `EntityId` into a living entity. The constructor takes a vacant
 * slot or adds one, and `Retire` empties it and raises its generation, so old ids stop matching:
 * after {5, 1} retires, the slot's next tenant is {5, 2}.
 */
#include "base/object.h"

#include <unistd.h>

#include <boost/core/demangle.hpp>

#include "base/errors.h"

namespace Base {

bool IsMainThread() noexcept {
    // On Linux the first thread's id equals the process id. The answer is kept for each thread,
    // which saves the system calls.
    thread_local const bool isMain = ::gettid() == ::getpid();
    return isMain;
}

Entity::Entity() {
    SlotTable& table = Table();
    if (table.vacant.empty()) {
        table.vacant.push_back(static_cast<std::uint32_t>(table.slots.size()));
        table.slots.emplace_back();
    }
    m_id.slot = table.vacant.back();
    table.vacant.pop_back();
    table.slots[m_id.slot].entity = this;
    m_id.generation = table.slots[m_id.slot].generation;
}

Entity::~Entity() {
    // Runs after the derived destructors; a class whose handles must fail earlier calls `Retire`
    // itself, and this call then does nothing.
    Retire();
}

void Entity::Retire() noexcept {
    if (!IsAlive()) {
        return;
    }
    SlotTable& table = Table();
    Slot& slot = table.slots[m_id.slot];
    slot.entity = nullptr;
    // A slot that has used up its generations is not let again.
    if (++slot.generation != 0) {
        table.vacant.push_back(m_id.slot);
    }
}

std::vector<EntityId> Entity::All() {
    std::vector<EntityId> ids;
    for (const Slot& slot : Table().slots) {
        if (slot.entity) {
            ids.push_back(slot.entity->Id());
        }
    }
    return ids;
}

void ThrowAbsent(const std::type_info& type, bool destroyed) {
    throw NullError("the " + boost::core::demangle(type.name()) + (destroyed ? " has been destroyed" : " is null"));
}

}  // namespace Base
