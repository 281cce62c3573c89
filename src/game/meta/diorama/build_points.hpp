#pragma once

#include <string>

#include "engine/core/signal.hpp"
#include "game/meta/runtime/currency_data.hpp"
#include "sdk/services/utility/routine.hpp"

namespace Game {

/// Where the balance of build points is kept, and what they look like.
class IBuildPointsProvider {
public:
    virtual ~IBuildPointsProvider() = default;

    virtual int BuildPoints() const = 0;
    virtual void SetBuildPoints(int points) = 0;
    /// A widget that stands for a few points in flight.
    virtual const Tavrin::ObjectTemplatePtr& Particle() const = 0;
    virtual const Sprite& Icon() const = 0;

    /// `BuildPointsChanged` is raised only between these two.
    virtual void Init() = 0;
    virtual void Dispose() = 0;

    Signal<int> BuildPointsChanged;
};

/// Keeps the balance under a key of `GameSave`. It looks for a change once a frame.
class GameSaveBuildPointsProvider final : public IBuildPointsProvider {
public:
    std::string gameSaveKey = "Diorama_BuildPoints";
    Tavrin::ObjectTemplatePtr particle;
    Sprite icon;

    ~GameSaveBuildPointsProvider() override { Dispose(); }

    int BuildPoints() const override;
    void SetBuildPoints(int points) override;
    const Tavrin::ObjectTemplatePtr& Particle() const override { return particle; }
    const Sprite& Icon() const override { return icon; }
    void Init() override;
    void Dispose() override { routine_.Stop(); }

private:
    void Poll();

    Tavrin::Routine routine_;
    int previousValue_ = 0;
};

/// Keeps the balance in a currency that other features may share. It reports each change at once.
class CurrencyDataBuildPointsProvider final : public IBuildPointsProvider, public Owner {
public:
    explicit CurrencyDataBuildPointsProvider(CurrencyData currency) : buildPoints(std::move(currency)) {}

    CurrencyData buildPoints;

    int BuildPoints() const override { return buildPoints.Value(); }
    void SetBuildPoints(int points) override { buildPoints.SetValue(points); }
    const Tavrin::ObjectTemplatePtr& Particle() const override { return buildPoints.particle; }
    const Sprite& Icon() const override { return buildPoints.icon; }
    void Init() override { buildPoints.OnValueChange().Connect(*this, &CurrencyDataBuildPointsProvider::Report); }
    void Dispose() override { buildPoints.OnValueChange().Disconnect(*this); }

private:
    void Report(int points) { BuildPointsChanged.Emit(points); }
};

}  // namespace Game
