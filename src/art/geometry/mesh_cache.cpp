#include "art/geometry/mesh_cache.hpp"

#include <unordered_map>

namespace Art {

MeshPtr CachedMesh(const std::string& key, const std::function<void(MeshBuilder&)>& draw) {
    static std::unordered_map<std::string, MeshPtr> meshes;
    if (const auto found = meshes.find(key); found != meshes.end()) return found->second;
    MeshBuilder builder;
    draw(builder);
    return meshes[key] = builder.Build();
}

}  // namespace Art
