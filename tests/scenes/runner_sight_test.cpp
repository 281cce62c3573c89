// What the runner's camera shows along the lines that a touch can steer through each level: the hands, the wheel and
// the worth tag, and never the inside of what stands on the road.

#include <set>

#include "art/road/gates.hpp"
#include "engine/core/screen.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/detail_distance.hpp"
#include "engine/render/mesh_view.hpp"
#include "engine/ui/canvas.hpp"
#include "game/core/avatar/avatar_controller.hpp"
#include "playtest/bots/drive_bot.hpp"
#include "run_fixture.hpp"
#include "support/triangles.hpp"

namespace {

using namespace Scenes;
using Kind = PlannedPiece::Kind;

/// Nearer the eye than this, a piece of the road fills the view.
constexpr float kClearance = 0.4f;
/// About this many points of the hands and the wheel are looked at, each frame.
constexpr int kPoints = 60;
/// Something is seen while it is drawn at least this opaque.
constexpr float kSeen = 0.5f;
/// A line keeps its place at a row until the eye, which rides behind the wheel, is well past it.
constexpr float kHold = 5;
/// Lines driven through each level, at most.
constexpr int kLines = 6;

/// Across the road, from the centre line: the places worth driving along past a piece. For a gate, its middle, its
/// edges, which are the gaps between gates side by side, and its posts; for an obstacle, its middle and the nearest
/// misses.
std::vector<float> PlacesBy(const PlannedPiece& piece) {
    constexpr float kPost = 0.2f;  // From a gate's edge to the middle of its post.
    constexpr float kMiss = 0.05f;
    std::vector<float> middles{piece.x};
    if (piece.slidesTo) middles = {piece.x, (piece.x + *piece.slidesTo) / 2, *piece.slidesTo};
    if (piece.IsPair()) middles = {-kGateOffset, kGateOffset};

    float width = 0;
    switch (piece.kind) {
        case Kind::Cone:
            width = 1;
            break;
        case Kind::Barrier:
        case Kind::Spinner:
            width = 2.4f;
            break;
        case Kind::Spikes:
            width = 2.5f;
            break;
        case Kind::Bump:
            width = 3;
            break;
        case Kind::Key:
        case Kind::SpeedZone:
            return {};
        default: {  // A gate.
            std::vector<float> places;
            for (const float middle : middles) {
                places.push_back(middle);
                for (const float side : {-1.0f, 1.0f}) {
                    for (const float inward : {0.0f, kPost}) places.push_back(middle + side * (kGateOffset - inward));
                }
            }
            return places;
        }
    }
    std::vector<float> places;
    for (const float middle : middles) {
        const float miss = width / 2 + Tuning().runnerWidth / 2 + kMiss;
        places.insert(places.end(), {middle - miss, middle, middle + miss});
    }
    return places;
}

struct Row {
    float z = 0;
    std::vector<float> places;  ///< Left to right, within the borders.
};

std::vector<Row> RowsOf(const LevelPlan& plan) {
    std::vector<Row> rows;
    for (const PlannedPiece& piece : plan.pieces) {
        if (rows.empty() || rows.back().z != piece.z) rows.push_back({piece.z, {}});
        for (const float x : PlacesBy(piece)) {
            if (std::abs(x) <= Tuning().border + 0.01f) rows.back().places.push_back(x);
        }
    }
    std::erase_if(rows, [](const Row& row) { return row.places.empty(); });
    for (Row& row : rows) {
        std::ranges::sort(row.places);
        const auto [from, to] = std::ranges::unique(row.places, [](float a, float b) { return b - a < 0.05f; });
        row.places.erase(from, to);
    }
    return rows;
}

/// Line `line` takes a place of each row in turn, so that between them the lines pass every place of most rows.
std::function<float(float)> Line(const std::vector<Row>& rows, int line) {
    return [&rows, line](float z) {
        for (int row = 0; row < std::ssize(rows); ++row) {
            if (rows[row].z + kHold <= z && row + 1 < std::ssize(rows)) continue;
            const std::vector<float>& places = rows[row].places;
            return places[(line + row) % places.size()];
        }
        return 0.0f;
    };
}

class RunnerSight : public Testing::RunTest, public ::testing::WithParamInterface<int> {
public:
    static constexpr int kShares = 6;

protected:
    /// Each frame of a run: what of the road is seen nearer the eye than `kClearance`, or in front of a point of the
    /// hands, the wheel or the worth tag that is on the screen: its meshes, and its panes, its signs and all else that
    /// it draws.
    void Look() {
        const PlayerController& player = Player();
        if (!player.gameStarted || player.gameEnded) return;
        const Camera& camera = *player.avatarReference->cameraTransform->Get<Camera>();
        Sight sight{camera, camera.Object().Position(), PointsInView(camera), {}};
        sight.reach.Include(sight.eye);
        for (const Vec3& point : sight.points) sight.reach.Include(point);
        sight.reach = {sight.reach.min - kClearance, sight.reach.max + kClearance};

        const SceneObject& pieces = *LiveLevel().gateParentObject;
        for (const MeshView* view : pieces.GetAllInTree<MeshView>()) {
            if (!view->IsRunning() || (view->material->blend != Blend::Opaque && view->material->color.a < kSeen)) {
                continue;
            }
            const MeshPtr& mesh = view->MeshAt(DetailDistance(camera, view->Object()));
            if (!mesh || !Overlap(view->WorldBounds(), sight.reach)) continue;
            LookAt(Corners(*mesh, view->Object().WorldMatrix()), view->Object(), sight);
        }
        const SceneObject& eye = camera.Object();
        const DrawView view{sight.eye, eye.Right(), eye.Up(), eye.Forward(), Service<Screen>().Size()};
        for (Component* component : pieces.GetAllInTree<Component>()) {
            auto* drawable = dynamic_cast<Drawable*>(component);
            if (drawable && component->IsRunning()) LookAt(Drawn(*drawable, view, sight), component->Object(), sight);
        }
    }

    /// Drives each line through the level, looking at every frame.
    void DriveEveryLine(const LevelPlan& plan, int index) {
        const std::vector<Row> rows = RowsOf(plan);
        std::size_t lines = 0;
        for (const Row& row : rows) lines = std::max(lines, row.places.size());
        for (int line = 0; line < std::min<int>(kLines, ToInt(lines)); ++line) {
            Load(plan, index);
            line_ = fmt::format("{}, line {}", plan.name, line);
            Owner looking;
            driver->frameEnded.Connect(looking, [this](double) { Look(); });
            Playtest::DriveAlong(*driver, Line(rows, line));
        }
    }

    std::set<std::string> faults;

private:
    struct Sight {
        const Camera& camera;
        Vec3 eye;
        std::vector<Vec3> points;  ///< Of the hands, the wheel and the worth tag.
        Bounds reach;              ///< Of the eye and the points, and `kClearance` round them.
    };

    /// Whether the triangles, given by their corners in turn, come near the eye or between it and the points.
    void LookAt(const std::vector<Vec3>& corners, const SceneObject& object, const Sight& sight) {
        for (std::size_t i = 0; i + 2 < corners.size(); i += 3) {
            const Vec3 &a = corners[i], &b = corners[i + 1], &c = corners[i + 2];
            Bounds triangle;
            for (const Vec3& corner : {a, b, c}) triangle.Include(corner);
            if (!Overlap(triangle, sight.reach)) continue;
            if (Testing::DistanceTo(sight.eye, a, b, c) < kClearance) Fault(object, "the eye is in");
            for (const Vec3& point : sight.points) {
                const Vec3 along = point - sight.eye;
                const auto met = Testing::Meet(sight.eye, along, a, b, c);
                const float nearest =
                    sight.camera.nearPlane / glm::dot(glm::normalize(along), sight.camera.Object().Forward());
                if (met && *met * glm::length(along) > nearest && *met < 0.99f) {
                    Fault(object, "the hands, the wheel or the worth tag are hidden by");
                    break;
                }
            }
        }
    }

    /// The corners of the triangles that a drawable draws in the world, each in turn, where they are seen and may
    /// come within the reach of the sight.
    static std::vector<Vec3> Drawn(Drawable& drawable, const DrawView& view, const Sight& sight) {
        const DrawPlacement placement = drawable.Placement();
        if (placement.space == DrawSpace::Screen) return {};
        const Mat4 toWorld =
            placement.space == DrawSpace::Local ? dynamic_cast<Component&>(drawable).Object().WorldMatrix() : Mat4(1);
        if (placement.bounds) {
            const bool local = placement.space == DrawSpace::Local;
            if (!Overlap(local ? placement.bounds->Transformed(toWorld) : *placement.bounds, sight.reach)) return {};
        }
        DrawList list;
        drawable.DrawShown(list, view);
        std::vector<Vec3> corners;
        for (const DrawList::Batch& batch : list.Batches()) {
            for (std::size_t i = 0; i + 2 < batch.indices.size(); i += 3) {
                const auto vertex = [&](std::size_t at) { return list.Vertices()[batch.indices[i + at]]; };
                if (std::max({vertex(0).color.a, vertex(1).color.a, vertex(2).color.a}) < kSeen) continue;
                for (std::size_t at = 0; at < 3; ++at) corners.emplace_back(toWorld * Vec4(vertex(at).position, 1));
            }
        }
        return corners;
    }

    /// Points of the hands, the wheel and the worth tag, where they are on the screen.
    std::vector<Vec3> PointsInView(const Camera& camera) {
        std::vector<std::pair<const MeshView*, const std::vector<Vec3>*>> views;
        std::size_t count = 0;
        for (const MeshView* view : Player().rotatingObject->GetAllInTree<MeshView>()) {
            if (!view->IsRunning() || !view->mesh) continue;
            views.emplace_back(view, &Local(*view->mesh));
            count += views.back().second->size();
        }
        const std::size_t stride = std::max<std::size_t>(1, count / kPoints);
        std::vector<Vec3> points;
        for (const auto& [view, corners] : views) {
            const Mat4 toWorld = view->Object().WorldMatrix();
            for (std::size_t i = 0; i < corners->size(); i += stride)
                points.emplace_back(toWorld * Vec4((*corners)[i], 1));
        }
        const Canvas& tag = *Player().priceTagObject->GetInTree<Canvas>();
        if (tag.IsRunning()) {
            const Rect rect = tag.LocalRect();
            for (const float x : {0.0f, 0.5f, 1.0f}) {
                for (const float y : {0.0f, 0.5f, 1.0f}) {
                    points.emplace_back(tag.Object().WorldMatrix() * Vec4(rect.PointAt({x, y}), 0, 1));
                }
            }
        }
        const Vec2 screen = Service<Screen>().Size();
        std::erase_if(points, [&](const Vec3& point) {
            const Vec3 seen = camera.WorldToScreen(point);
            return seen.z <= camera.nearPlane || seen.x < 0 || seen.y < 0 || seen.x > screen.x || seen.y > screen.y;
        });
        return points;
    }

    /// The corners of each triangle in turn.
    const std::vector<Vec3>& Local(const Mesh& mesh) {
        auto [at, added] = local_.try_emplace(&mesh);
        if (added) {
            const auto vertices = mesh.Vertices();
            for (const std::uint32_t index : mesh.Indices()) at->second.push_back(vertices[index].position);
        }
        return at->second;
    }

    /// The corners of each triangle in turn, in the world.
    std::vector<Vec3> Corners(const Mesh& mesh, const Mat4& toWorld) {
        std::vector<Vec3> world;
        for (const Vec3& corner : Local(mesh)) world.emplace_back(toWorld * Vec4(corner, 1));
        return world;
    }

    static bool Overlap(const Bounds& a, const Bounds& b) {
        return glm::all(glm::lessThanEqual(a.min, b.max)) && glm::all(glm::lessThanEqual(b.min, a.max));
    }

    void Fault(const SceneObject& object, std::string_view what) {
        // The piece is the one of the things at a place on the road that holds the object.
        const SceneObject* pieces = &*LiveLevel().gateParentObject;
        const SceneObject* piece = &object;
        while (piece->Parent()->Parent() != pieces) piece = piece->Parent();
        const Vec3 place = piece->Position();
        faults.insert(fmt::format("{}: {} the {} at x {:.2f}, z {:.0f}", line_, what, piece->name, place.x, place.z));
    }

    std::string line_;
    std::map<const Mesh*, std::vector<Vec3>> local_;
};

TEST_P(RunnerSight, NothingOnTheRoadFillsTheViewOrHidesTheHandsOnAnyLine) {
    Start("{}", {.framesPerSecond = 20});
    for (const auto* plans : {&RegularLevels(), &BonusLevels()}) {
        for (int index = GetParam(); index < std::ssize(*plans); index += kShares)
            DriveEveryLine((*plans)[index], index);
    }
    EXPECT_THAT(faults, ::testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Share, RunnerSight, ::testing::Range(0, RunnerSight::kShares));

}  // namespace
