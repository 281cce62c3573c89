/*
 * Checks the car catalog and the models built from it. The catalog tests hold prices and ownership
 * to a table of bands and feed the reader damaged text. The model tests build cars on a stage and
 * count triangles or parts, either from `CaptureModel`, which reads the car as it stands, or from
 * a planned frame, where the camera's distance counts. The way into a car is tested by casting
 * rays at a copy of its opaque faces.
 */
#include "art/cars/car_model.hpp"
#include "art/cars/part_catalog.hpp"
#include "art/geometry/mesh_builder.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/frame_plan.hpp"
#include "engine/render/model.hpp"
#include "engine/scene/scene.hpp"
#include "engine/storage/files.hpp"
#include "support/engine_test.hpp"
#include "support/matchers.hpp"

namespace Art {
namespace {

using namespace Testing::Matchers;

int Triangles(const Model& model) {
    int total = 0;
    // A mesh that several parts share counts once for each part.
    for (const ModelPart& part : model) total += part.mesh->TriangleCount();
    return total;
}

/// The faces that a car shows, glass aside, as one thing to probe.
MeshBuilder SolidFaces(const CarModel& car) {
    MeshBuilder faces;
    for (const ModelPart& part : CaptureModel(*car.root)) {
        if (part.material->blend != Blend::Opaque) continue;
        const auto corner = [&](std::size_t i) {
            return SurfacePoint{part.transform * Vec4(part.mesh->Vertices()[part.mesh->Indices()[i]].position, 1)};
        };
        for (std::size_t i = 0; i < part.mesh->Indices().size(); i += 3)
            faces.Triangle(corner(i), corner(i + 1), corner(i + 2));
    }
    return faces;
}

bool IsClear(const MeshBuilder& faces, Vec3 from, Vec3 to) {
    const auto hit = faces.Probe(from, to - from);
    // The ray runs on past `to`, so a hit beyond it leaves the stretch clear: one at distance 1.5
    // on a stretch of length 1, say.
    return !hit || glm::distance(from, hit->position) > glm::distance(from, to);
}

class Cars : public Testing::EngineTest {
protected:
    static CarModel Loaded(int id, const CarOptions& options = {}) {
        CarModel car = BuildCar(AddObject("stage"), id, options);
        // Without this the parts would have no mesh until the car is first shown.
        LoadCarMeshes(car);
        return car;
    }
};

TEST_F(Cars, PricesLieInTheWorthBandsThatWinThem) {
    // Ordered by worth and not by id, as 31 and 30 show. A price must lie from the previous end up
    // to, but not at, its own: for car 2, from 10,000 to below 13,500.
    const std::pair<int, float> bandEnds[] = {
        {0, 6},    {1, 10},   {2, 13.5f}, {3, 20},    {4, 30},    {5, 33},   {6, 50},   {7, 55},   {8, 60},
        {9, 70},   {10, 75},  {11, 80},   {12, 90},   {13, 100},  {14, 120}, {15, 130}, {16, 150}, {17, 175},
        {18, 250}, {19, 290}, {20, 310},  {21, 350},  {22, 370},  {23, 450}, {24, 480}, {31, 500}, {25, 550},
        {26, 580}, {27, 650}, {28, 750},  {30, 1000}, {29, 1200}, {32, 9999}};
    ASSERT_EQ(CarCatalog().size(), kCarModelCount + 1u);
    float bandStart = 0, ownership = 100;
    for (const auto& [id, thousands] : bandEnds) {
        const CarInfo& car = CarCatalog()[id];
        EXPECT_TRUE(car.price >= bandStart && car.price < thousands * 1000) << car.name;
        EXPECT_LT(car.ownership, ownership) << car.name;
        EXPECT_EQ(car.customizable, car.name != "V1 Odazov");
        bandStart = thousands * 1000;
        ownership = car.ownership;
    }
    EXPECT_EQ(CarCatalog()[29].name, "V1 Odazov");
}

TEST_F(Cars, ABadRowIsReportedWithItsFileAndPlace) {
    const std::string good = Files::ReadAsset("cars/cars.json");
    const struct {
        std::string from, to, place;
    } mistakes[] = {{"\"windUpKey\"", "\"windUp\"", "[1].features"},
                    {"\"id\": 2,", "\"id\": 3,", "[2].id"},
                    {"\"rim\": \"steel\"", "\"rim\": \"tin\"", "[0].wheels.rim"},
                    {"\"price\": ", "\"price\": -", "[0].price"}};
    for (const auto& [from, to, place] : mistakes) {
        // Alters a copy at the first match, so each mistake stands alone and the expected place is
        // the row of that match. The text in `from` must occur in the asset, or `replace` throws
        // `std::out_of_range`.
        const std::string bad = std::string(good).replace(good.find(from), from.size(), to);
        EXPECT_THAT([&] { ReadCarCatalog(DataNode::Parse(bad, "cars.json")); },
                    ::testing::ThrowsMessage<DataError>(HasSubstr("cars.json: " + place)));
    }
}

TEST_F(Cars, EveryModelKeepsToItsBudgetAndLetsTheDriverIn) {
    for (const CarInfo& info : CarCatalog()) {
        SCOPED_TRACE(info.name);
        const Model far = CaptureModel(*Loaded(info.id, {.withParts = true, .farFrom = 0}).root);
        EXPECT_LE(far.size(), 3u);
        EXPECT_LT(Triangles(far), 5000);

        const CarModel car = Loaded(info.id);
        EXPECT_LE(Triangles(CaptureModel(*car.root)), 15000);
        // The door must open before `SolidFaces` runs, since that copies the faces where they
        // stand at the time.
        car.driverDoor->SetLocalEuler(car.doorOpenAngles);
        const MeshBuilder faces = SolidFaces(car);
        for (std::size_t i = 1; i < car.wayIn.size(); ++i) {
            EXPECT_TRUE(IsClear(faces, car.wayIn[i - 1], car.wayIn[i])) << "stretch " << i;
        }
        EXPECT_TRUE(IsClear(faces, car.wayIn.back(), car.wayIn.back() + Vec3(0, 0, 0.9f))) << "the view ahead";
    }
}

TEST_F(Cars, FineMeshesComeWithANearCameraAndGoWithTheCar) {
    // The limit of 14 lies between the two camera distances used below, 8 and 40.
    const CarModel car = BuildCar(AddObject("stage"), 14, {.farFrom = 14});
    SceneObject& eye = AddObject("eye");
    eye.Add<Camera>();
    RunFrames();
    const auto trianglesFrom = [&](float distance) {
        eye.SetLocalPosition({0, 1, -distance});
        int total = 0;
        const FramePlan plan = PlanFrame({540, 960});
        for (const MeshDraw& draw : plan.views.at(0).opaque) total += draw.mesh->TriangleCount();
        return total;
    };
    const int far = trianglesFrom(40);
    const MeshPtr farBody = car.paintables[0]->mesh;
    EXPECT_GT(trianglesFrom(8), 2 * far);
    EXPECT_EQ(trianglesFrom(40), far);

    // `farBody` keeps the far mesh alive, so this can expire only if the view still holds the fine
    // mesh here, though the far one was just drawn. A shared pointer would itself keep the mesh
    // alive.
    const std::weak_ptr<const Mesh> fineBody = car.paintables[0]->mesh;
    car.root->SetActive(false);
    EXPECT_TRUE(fineBody.expired());
    EXPECT_EQ(car.paintables[0]->mesh, farBody);
    car.root->SetActive(true);
    EXPECT_GT(trianglesFrom(8), 2 * far);
}

TEST_F(Cars, MeshesAreBuiltWhenFirstShownAndShared) {
    const CarModel shown = BuildCar(AddObject("stage"), 14), hidden = BuildCar(AddObject("stage"), 14);
    hidden.root->SetActive(false);
    RunFrames();
    ASSERT_TRUE(shown.paintables[0]->mesh);
    EXPECT_FALSE(hidden.paintables[0]->mesh);

    hidden.root->SetActive(true);
    // No frame runs after the car is shown, so activating it must fetch the mesh at once.
    EXPECT_EQ(hidden.paintables[0]->mesh, shown.paintables[0]->mesh);
}

TEST_F(Cars, AFittedSpoilerTakesThePlaceOfTheCarsOwnWing) {
    const CarModel car = BuildCar(AddObject("stage"), 28, {.withParts = true});
    RunFrames();
    const std::size_t pieces = CaptureModel(*car.root).size();
    ASSERT_EQ(car.spoilers.size(), 12u);
    for (const auto& spoiler : car.spoilers) {
        spoiler->SetActive(true);
        // The count stays the same only if as many pieces leave with the wing as come with the
        // spoiler, and if the swap happens within `SetActive`.
        EXPECT_EQ(CaptureModel(*car.root).size(), pieces);
        spoiler->SetActive(false);
    }
    EXPECT_EQ(CaptureModel(*car.root).size(), pieces);
}

}  // namespace
}  // namespace Art
