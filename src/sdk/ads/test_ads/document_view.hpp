#pragma once

#include "engine/scene/scene.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/document.hpp"
#include "sdk/prelude.hpp"

namespace Tavrin::Sdk::Ads::Dummy {

/// Sorting orders, all above what the game draws.
enum class ViewDepth { Banner = 900, Prompts = 950, Page = 1000 };

/// A component that drives the elements of one document.
class DocumentView : public Component {
public:
    Ref<Canvas> document;

protected:
    template <class T = Widget>
    Ref<T> Element(std::string_view name) const {
        return Document::Find<T>(*document, name);
    }
};

/// A new view over the game that lasts across scenes, with the document `View::kDocument` at `View::kDepth`.
template <class View>
View& CreateView() {
    return Spawn([]() -> View& {
        SceneObject& root = AddObject(View::kDocument);
        root.SetOverlay();
        root.KeepAcrossScenes();
        Canvas& canvas = AddCanvas(root, "document", static_cast<int>(View::kDepth));
        Document::Load(canvas, View::kDocument);
        View& view = root.Add<View>();
        view.document = canvas;
        return view;
    });
}

}  // namespace Tavrin::Sdk::Ads::Dummy
