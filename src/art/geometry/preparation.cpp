/*
 * Gathers set-up work in a shared waiting list and runs it in batches. The first component to be
 * created takes the work of each waiting object that is appearing too, and runs it all in
 * parallel. The others then find their own work gone and return at once.
 */
#include "art/geometry/preparation.hpp"

#include <utility>
#include <vector>

#include "engine/async/parallel.hpp"
#include "engine/core/runtime.hpp"

namespace Art {
namespace {

/// Unlike `IsActive`, true already while an ancestor's activation is still on its way down the tree.
bool IsAppearing(const SceneObject& object) {
    return object.IsActiveSelf() && (!object.Parent() || IsAppearing(*object.Parent()));
}

class Preparation;

struct Waiting : Owner {
    std::vector<Ref<Preparation>> preparations;
};

class Preparation : public Component {
public:
    std::function<void()> work;

    void OnCreate() override {
        if (!work) return;
        std::vector<std::function<void()>> works;
        std::erase_if(Service<Waiting>().preparations, [&](const Ref<Preparation>& waiting) {
            if (waiting && !IsAppearing(waiting->Object())) return false;
            // The exchange empties the component's work, so its own OnCreate can't run it again.
            // Entries whose component is gone are dropped without work.
            if (waiting) works.push_back(std::exchange(waiting->work, nullptr));
            return true;
        });
        ForEachInParallel(works.size(), [&](std::size_t index) { works[index](); });
    }
};

}  // namespace

void PrepareWhenFirstShown(SceneObject& object, std::function<void()> work) {
    Preparation& preparation = object.Add<Preparation>();
    preparation.work = std::move(work);
    Service<Waiting>().preparations.emplace_back(preparation);
}

}  // namespace Art
