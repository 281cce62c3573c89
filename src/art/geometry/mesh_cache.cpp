#include "art/geometry/mesh_cache.hpp"

#include "art/geometry/once_map.hpp"

namespace Art {

MeshPtr CachedMesh(const std::string& key, const std::function<void(MeshBuilder&)>& draw) {
    static OnceMap<std::string, MeshPtr> meshes;
    return meshes.Get(key, [&] {
        MeshBuilder builder;
        draw(builder);
        return builder.Build();
    });
}

}  // namespace Art
