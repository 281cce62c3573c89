#include "sdk/services/utility/routine.hpp"

#include <deque>
#include <utility>

#include "engine/async/routine_run.hpp"
#include "engine/core/log.hpp"
#include "engine/scene/scene.hpp"

namespace Tavrin {
namespace {

struct HiddenHost {
    Engine::Ref<Engine::Component> component;

    Engine::Component& Get() {
        if (!component) {
            Engine::SceneObject& object = Engine::AddObject("RoutineRunner");
            object.KeepAcrossScenes();
            component = object.Add<Engine::Component>();
        }
        return *component;
    }
};

Step NoteEnd(Step step, bool* ended) {
    co_await std::move(step);
    *ended = true;
}

/// A step with a run of its own, which keeps its place when the chain is stopped and started again.
struct Link {
    explicit Link(Step step) : run(NoteEnd(std::move(step), &ended)) {}

    void Advance() { std::exchange(begun, true) ? run.Step(run.AwaitsEndOfFrame()) : run.Resume(); }

    bool begun = false;
    bool ended = false;
    Engine::RoutineRun run;
};

}  // namespace

Engine::RoutineHandle RoutineRunner::Start(Step step, const Engine::Ref<Engine::Component>& owner) {
    return (owner ? *owner : Engine::Service<HiddenHost>().Get()).StartRoutine(std::move(step));
}

void RoutineRunner::Stop(Engine::RoutineHandle handle) { handle.Stop(); }

struct Routine::Chain {
    std::deque<Link> links;
    size_t current = 0;
    Engine::RoutineHandle handle;
    bool completed = false;
};

Routine::Routine() : chain_(std::make_shared<Chain>()) {}

Routine::Routine(std::vector<Step> steps) : Routine() {
    for (Step& step : steps) Then(std::move(step));
}

Routine& Routine::Then(Step step) {
    chain_->links.emplace_back(std::move(step));
    return *this;
}

Routine& Routine::Start(const Engine::Ref<Engine::Component>& owner) {
    // The first step runs at once, and may stop the chain or replace this object.
    const std::shared_ptr<Chain> chain = chain_;
    RoutineRunner::Stop(chain->handle);
    chain->completed = false;
    chain->handle = RoutineRunner::Start(Run(chain), owner);
    if (chain->completed) RoutineRunner::Stop(chain->handle);
    return *this;
}

void Routine::Stop() {
    RoutineRunner::Stop(chain_->handle);
    chain_->completed = true;
}

void Routine::Reset() const { Engine::Log::Error("Resetting a Routine is not supported."); }

bool Routine::IsCompleted() const { return chain_->completed; }

Routine::operator Step() const { return Run(chain_); }

Step Routine::Run(std::shared_ptr<Chain> chain) {
    while (!chain->links.empty()) {
        Link& link = chain->links[chain->current];
        link.Advance();
        if (link.ended) {
            if (chain->current + 1 == chain->links.size()) break;
            ++chain->current;
        } else if (!link.run.IsRunning()) {
            co_return;
        }
        const Engine::Wait wait = link.run.AwaitsEndOfFrame() ? Engine::EndOfFrame() : Engine::NextFrame();
        co_await wait;
    }
    chain->completed = true;
}

}  // namespace Tavrin
