/*
 * Helpers that add lettering or a ground shadow to an object and return the new component, so that
 * callers can adjust it further.
 */
#include "art/road/trim.hpp"

namespace Art::Trim {

Ref<WorldLabel> AddLettering(SceneObject& parent, std::string name, std::string text, Vec3 position, Vec2 size,
                             Color outline) {
    // The height of the box doubles as the font size.
    const TextStyle style{.size = size.y, .outline = 0.09f, .outlineColor = outline, .shadow = 0.04f};
    WorldLabel& lettering = AddWorldLabel(parent, std::move(name), std::move(text), style, position);
    lettering.Sized(size.x, size.y);
    lettering.sortingOrder = 0;  // Among the panes, so that a nearer gate veils it.
    return lettering;
}

BlobShadow& AddBlob(SceneObject& object, Vec2 size, float opacity) {
    BlobShadow& blob = object.Add<BlobShadow>();
    blob.size = size;
    blob.opacity = opacity;
    return blob;
}

}  // namespace Art::Trim
