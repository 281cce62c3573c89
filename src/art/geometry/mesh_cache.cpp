/*
 * A brief lock on the map finds the key's slot, then the slot's own lock covers drawing, so
 * different keys build side by side while callers of one key wait and share its mesh.
 */
#include "art/geometry/mesh_cache.hpp"

#include <map>
#include <mutex>

namespace Art {
namespace {

struct Slot {
    std::mutex mutex;
    std::weak_ptr<const Mesh> mesh;
};

}  // namespace

MeshPtr CachedMesh(const std::string& key, const std::function<void(MeshBuilder&)>& draw) {
    static std::mutex slotsMutex;
    static std::map<std::string, Slot> slots;
    Slot* slot = nullptr;
    {
        const std::scoped_lock lock(slotsMutex);
        slot = &slots[key];
    }
    const std::scoped_lock lock(slot->mutex);
    if (MeshPtr kept = slot->mesh.lock()) return kept;
    MeshBuilder builder;
    draw(builder);
    MeshPtr built = builder.Build();
    slot->mesh = built;
    return built;
}

}  // namespace Art
