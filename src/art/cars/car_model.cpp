/*
 * Assembles a car in the scene and puts off its body and wheel meshes until they are shown.
 * CarAssembly::Build creates the objects. AddView gives a view a source that fills in the far mesh
 * on first showing and then enters the piece with the root's CloseUp, which later swaps in the
 * near one. Far body meshes stay for the whole run, near ones only while held. The sources outlive
 * the assembly, so they capture the catalogue's CarInfo and not the assembly itself.
 */
#include "art/cars/car_model.hpp"

#include <map>

#include <fmt/format.h>

#include "art/cars/body/car_meshes.hpp"
#include "art/cars/close_up.hpp"
#include "art/cars/part_catalog.hpp"
#include "art/cars/parts/spoilers.hpp"
#include "art/cars/parts/wheels.hpp"
#include "art/geometry/mesh_cache.hpp"
#include "art/geometry/once_map.hpp"
#include "art/geometry/preparation.hpp"
#include "engine/render/blob_shadow.hpp"
#include "engine/render/world_sprite.hpp"
#include "engine/scene/when_first_shown.hpp"

namespace Art {
namespace {

constexpr Color kStockGlass = Color::Hex(0x0e2a54, 0.72f);

using MeshSource = std::function<MeshPtr(Detail)>;

/// Hides a view for as long as its own object is shown.
class TakesPlaceOf : public Component {
public:
    Ref<MeshView> other;

    void OnEnable() override { Show(false); }
    void OnDisable() override { Show(true); }

private:
    void Show(bool shown) const {
        // For a car without a wing other is null, and its spoilers have nothing to hide.
        if (other) other->SetEnabled(shown);
    }
};

const RimDesign& StockRim(const CarInfo& info) { return CarParts().stockRims.at(info.design.wheels.rim); }

const CarMeshes& FarMeshes(const CarInfo& info) {
    // The id alone is the key, so a CarInfo with the same id but another design would get the
    // first one's meshes.
    static OnceMap<int, CarMeshes> built;
    return built.Get(info.id, [&] { return BuildCarMeshes(info.design, StockRim(info), Detail::Far); });
}

/// The near meshes of a model are shared for as long as any of them is held, and then freed.
MeshPtr NearMesh(const CarInfo& info, MeshPtr CarMeshes::*piece) {
    // Weak pointers let the map find a set in use without keeping it alive.
    static std::map<int, std::weak_ptr<const CarMeshes>> inUse;
    std::shared_ptr<const CarMeshes> meshes = inUse[info.id].lock();
    if (!meshes) {
        meshes = std::make_shared<CarMeshes>(BuildCarMeshes(info.design, StockRim(info), Detail::Near));
        inUse[info.id] = meshes;
    }
    // Points at one piece but shares ownership of the whole set, so holding just the door keeps
    // all the near meshes of the model in memory.
    return MeshPtr(meshes, ((*meshes).*piece).get());
}

Sprite Halo() {
    static const TexturePtr texture = Texture::FromImage(Image::Generate(48, 48, [](Vec2 uv) {
        // Maps uv to the range -1 to 1 and squares the fall-off: 1 at the centre, 0.25 half way
        // out, 0 at the edge and in the corners.
        const float strength = Clamp01(1 - glm::length(uv * 2.f - 1.f));
        return kWhite.WithAlpha(strength * strength);
    }));
    Sprite sprite;
    sprite.texture = texture;
    return sprite;
}

// Goes by each child's own active flag, so it works under a parent that is not active, and it
// leaves hidden pieces such as spare rims unbuilt.
void LoadShown(const SceneObject& object) {
    if (auto* loader = object.Get<WhenFirstShown>()) loader->Run();
    for (const auto& child : object.Children()) {
        if (child->IsActiveSelf()) LoadShown(*child);
    }
}

class CarAssembly {
public:
    CarAssembly(const CarInfo& info, const CarOptions& options) : info_(info), options_(options), hull_(info.design) {}

    CarModel Build(SceneObject& parent) {
        car_.info = &info_;
        car_.root = parent.AddChild(info_.name);
        car_.body = car_.root->AddChild("carBody");
        car_.size = {2 * hull_.WheelFace(kRearAxle).x, info_.design.cabin.height, info_.design.body.length};
        car_.root->Add<BlobShadow>().size = {car_.size.x + 1, car_.size.z + 0.9f};
        PrepareWhenFirstShown(*car_.root, [&info = info_] { FarMeshes(info); });
        if (options_.farFrom > 0) {
            // Comes before the Add steps, since AddView copies closeUp_ into its sources; one made
            // later would never receive their pieces.
            closeUp_ = car_.root->Add<CloseUp>();
            // A piece may sit half a car length from the root, and the axles stay near for another
            // half: 60 + 4.4 = 64.4 for a halfLength of 2.2.
            closeUp_->reach = options_.farFrom + 2 * hull_.halfLength;
        }
        AddBody();
        AddLampGlows();
        AddCockpit();
        AddAxles();
        AddSpoilers();
        if (options_.withParts) AddRims();
        return car_;
    }

private:
    Ref<MeshView> AddView(SceneObject& parent, std::string name, MeshSource source,
                          const MaterialPtr& material = Material::Standard(), float lingering = 0) const {
        const Ref<MeshView> view = AddMeshView(parent, std::move(name), nullptr, material);
        // The source gives the far mesh first, and only then does the piece join the close-up,
        // which needs a far mesh to fall back on. With farFrom at 0 there is no close-up, and the
        // piece keeps its far mesh.
        view->Object().Add<WhenFirstShown>().action = [=, closeUp = closeUp_, farFrom = options_.farFrom] {
            view->mesh = source(Detail::Far);
            if (closeUp) closeUp->pieces.push_back({view, std::bind_front(source, Detail::Near), farFrom + lingering});
        };
        return view;
    }

    MeshSource Piece(MeshPtr CarMeshes::*piece) const {
        return [&info = info_, piece](Detail detail) {
            return detail == Detail::Far ? FarMeshes(info).*piece : NearMesh(info, piece);
        };
    }

    /// Pieces are modelled in the car's space, so that a coating runs unbroken across them, and hang from a pivot.
    SceneObject& AddPivot(std::string name, Vec3 position) const {
        // The inner object undoes the pivot's offset: with a hinge at x -0.9 the pieces sit at x
        // 0.9, so they keep their place in the car until the pivot moves. Callers fill the inner
        // object and move its Parent().
        return car_.body->AddChild(std::move(name), position).AddChild("pieces", -position);
    }

    void AddBody() {
        const MaterialPtr glass = MakeMaterial({.blend = Blend::Transparent, .color = kStockGlass});
        SceneObject& door = AddPivot("driverDoor", hull_.doorHinge);
        car_.driverDoor = door.Parent();
        car_.doorOpenAngles = {0, 68, 0};
        car_.paintables = {AddView(*car_.body, "panels", Piece(&CarMeshes::body), paint_),
                           AddView(door, "panel", Piece(&CarMeshes::door), paint_)};
        car_.glasses = {AddView(*car_.body, "glass", Piece(&CarMeshes::glass), glass),
                        AddView(door, "glass", Piece(&CarMeshes::doorGlass), glass)};
        car_.lamps = {AddView(*car_.body, "lamps", Piece(&CarMeshes::lamps), MakeMaterial({.color = kLampsOff}))};
    }

    void AddLampGlows() {
        for (const bool front : {true, false}) {
            for (const float side : {-1.f, 1.f}) {
                SceneObject& glow = car_.body->AddChild("lampGlow");
                glow.SetActive(false);
                auto& halo = glow.Add<WorldSprite>();
                halo.sprite = Halo();
                halo.size = Vec2(front ? 0.9f : 0.6f);
                halo.color = Color::Hex(front ? 0xfff0b8 : 0xff3020);
                halo.facesCamera = halo.additive = true;
                // The lamps' places come from the far meshes, so the glow is placed only when
                // first shown. The sign of side mirrors x, and the offset brings the halo clear of
                // the lamp: 0.18 forward in front, 0.16 back at the tail.
                glow.Add<WhenFirstShown>().action = [&glow, &info = info_, front, side] {
                    const CarMeshes& meshes = FarMeshes(info);
                    const Vec3 lamp = front ? meshes.headlampGlow : meshes.tailLampGlow;
                    glow.SetLocalPosition(lamp * Vec3(side, 1, 1) + Vec3(0, 0.04f, front ? 0.18f : -0.16f));
                };
                car_.lampGlows.push_back(glow);
            }
        }
    }

    void AddCockpit() {
        SceneObject& seat = AddPivot("driverSeat", hull_.seat);
        AddView(seat, "seat", Piece(&CarMeshes::seat));
        car_.driverSeat = seat.Parent();
        car_.seatSlidBack = hull_.seat - Vec3(0, 0, 0.06f);
        car_.steeringWheel = AddView(*car_.body, "steeringWheel", Piece(&CarMeshes::steeringWheel))->Object();
        car_.wheelTarget = car_.root->AddChild("wheelTarget", hull_.steeringWheel).SetLocalEuler({kSteeringRake, 0, 0});
        car_.driverEye = car_.root->AddChild("driverEye", hull_.eye).SetLocalEuler({9, 0, 0});

        const Vec3 eye = hull_.eye;
        // gap is where the path crosses the doorway along z, at least 0.3 ahead of door.x. For a
        // car 1.9 wide side is -0.95, so the path starts at x -3.55 and closes in through -2.35
        // and -1.35.
        const float side = -car_.size.x / 2, gap = std::max(eye.z + 0.1f, hull_.door.x + 0.3f);
        car_.wayIn = {Vec3(side - 2.6f, eye.y + 0.6f, gap - 3.4f), Vec3(side - 1.4f, eye.y + 0.15f, gap - 1.1f),
                      Vec3(side - 0.4f, eye.y - 0.04f, gap - 0.15f), Vec3(-hull_.cockpitHalfWidth, eye.y - 0.06f, gap),
                      eye};

        const Vec3 wheel = hull_.WheelFace(kFrontAxle) * Vec3(-1, 1, 1);
        // Scaled by wheel.y, so that large and small wheels are framed alike: at 0.37 the camera
        // stands about 2.8 out to the left, 0.6 up and 1.2 ahead.
        const Vec3 away = Vec3(-7.5f, 1.6f, 3.2f) * wheel.y;
        car_.rimCamera = car_.root->AddChild("rimCameraPosition", wheel + away).SetLocalRotation(LookRotation(-away));
    }

    void AddAxles() {
        // Detail goes by each object's own distance, and an axle must not vanish before the far body stands in for it.
        const float lingering = hull_.halfLength;
        for (const int axle : {kRearAxle, kFrontAxle}) {
            SceneObject& object = car_.root->AddChild(axle == kFrontAxle ? "tyre1" : "tyre2", AxleCentre(hull_, axle));
            (axle == kFrontAxle ? car_.frontAxle : car_.rearAxle) = object.SetLocalEuler(kAxleAngles);
            // With parts the rims are left to AddRims, and only tyres are drawn here. The hull is
            // made anew from the design, since hull_ may be gone by the time this runs.
            const auto wheels = [&info = info_, axle, bare = options_.withParts](Detail detail) -> MeshPtr {
                if (detail == Detail::Far) return nullptr;
                const Hull hull(info.design);
                MeshBuilder builder;
                DrawTyres(builder, hull, axle, detail);
                if (!bare) DrawRims(builder, hull, axle, StockRim(info), detail);
                return builder.Build();
            };
            AddView(object, "wheels", wheels, Material::Standard(), lingering);
        }
    }

    SceneObject& AddRimSet(const std::string& name, const RimDesign& rim, bool stock) const {
        const auto rims = [&info = info_, &rim, name, stock](Detail detail) -> MeshPtr {
            // The far body has the stock rims built in, and others are laid over them.
            const bool far = detail == Detail::Far;
            if (far && stock) return nullptr;
            const auto draw = [&](MeshBuilder& builder) {
                const Hull hull(info.design);
                for (const int axle : {kRearAxle, kFrontAxle}) {
                    // These hang from the root, so each axle's frame has to be applied here; in
                    // AddAxles the axle's object supplies it.
                    builder.Within(AxleFrame(hull, axle),
                                   [&] { DrawRims(builder, hull, axle, rim, detail, far ? 0.035f : 0); });
                }
            };
            // Far meshes are cached by car and rim name, so cars of one model share them; near
            // ones are built for each view.
            if (far) return CachedMesh(fmt::format("car/{}/rims/{}", info.id, name), draw);
            MeshBuilder builder;
            draw(builder);
            return builder.Build();
        };
        const Ref<MeshView> view = AddView(*car_.root, name, rims);
        view->castsShadow = false;
        return view->Object();
    }

    void AddRims() {
        car_.stockRims = AddRimSet("initialRim", StockRim(info_), true);
        for (const Rim& rim : CarParts().rims) {
            car_.rims.push_back(AddRimSet(rim.name, rim.design, false));
            car_.rims.back()->SetActive(false);
        }
    }

    Ref<MeshView> AddSpoiler(const std::string& shape) {
        const Ref<MeshView> view = AddMeshView(*car_.body, shape, SpoilerMesh(shape), paint_);
        view->Object().SetLocalPosition(hull_.spoilerMount).SetLocalScale(hull_.spoilerScale);
        car_.paintables.push_back(view);
        return view;
    }

    void AddSpoilers() {
        const Ref<MeshView> wing = info_.design.wing.empty() ? nullptr : AddSpoiler(info_.design.wing);
        if (!options_.withParts) return;
        for (const Spoiler& spoiler : CarParts().spoilers) {
            SceneObject& object = AddSpoiler(spoiler.shape)->Object();
            // Starts hidden, so the car keeps its own wing until one of these is shown.
            object.SetActive(false);
            object.Add<TakesPlaceOf>().other = wing;
            car_.spoilers.push_back(object);
        }
    }

    const CarInfo& info_;
    const CarOptions options_;
    const Hull hull_;
    // Reads info_, so it must stay declared below it: members are initialised in that order.
    const MaterialPtr paint_ = MakeMaterial({.paint = info_.design.paint, .paintMetal = info_.design.metallic});
    CarModel car_;
    Ref<CloseUp> closeUp_;
};

}  // namespace

CarModel BuildCar(SceneObject& parent, int id, const CarOptions& options) {
    return CarAssembly(CarCatalog().at(id), options).Build(parent);
}

void LoadCarMeshes(const CarModel& car) {
    // Must come first: this is what enters the pieces in the CloseUp, and Load would find an empty
    // list before it. A car built with farFrom at 0 has no CloseUp and keeps its far meshes.
    LoadShown(*car.root);
    if (auto* closeUp = car.root->Get<CloseUp>()) closeUp->Load();
}

}  // namespace Art
