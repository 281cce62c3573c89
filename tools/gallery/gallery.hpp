#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/texture.hpp"
#include "engine/scene/scene_object.hpp"

/// Draws labelled contact sheets of the game's art. Each file of `sheets/` adds one family:
///
///     const Family kCones("cones", "Traffic cones from two sides", [] {
///         Sheet sheet("cones", {.columns = 2});
///         sheet.Add("front", [](SceneObject& stage) { BuildCone(stage); }, {.yaw = 0});
///         sheet.Add("back", [](SceneObject& stage) { BuildCone(stage); }, {.yaw = 180});
///         sheet.Save();
///     });
namespace Gallery {

using namespace Engine;

/// Sheets that are chosen together on the command line.
struct Family {
    /// Adds itself to `All()`, so it must live as long as the program.
    Family(std::string name, std::string description, std::function<void()> draw);

    static std::vector<const Family*>& All();

    std::string name;
    std::string description;
    std::function<void()> draw;
};

/// Where sheets and other files go.
std::filesystem::path& OutputDirectory();

/// How one cell is seen. Angles in degrees.
struct Shot {
    float yaw = 145.0f;  ///< The way the camera faces: 0 looks along +z, 180 at a car's nose.
    float pitch = 15.0f;
    float fieldOfView = 20.0f;
    float zoom = 1.0f;  ///< At 1 the cell's meshes just fit.
    /// With an eye, the camera stands there, faces `lookAt`, and the angles and zoom above are not used.
    std::optional<Vec3> eye{};
    Vec3 lookAt{0.0f};
    bool sky = false;      ///< The environment's sky instead of a plain background.
    float seconds = 0.0f;  ///< How long the scene runs before the picture is taken.
};

/// A grid of labelled cells that becomes one PNG file.
class Sheet {
public:
    struct Layout {
        int columns = 4;
        int cellWidth = 400;  ///< Pixels; also the size of the screen while the cell is built.
        int cellHeight = 260;
    };
    using Build = std::function<void(SceneObject& stage)>;

    Sheet(std::string name, Layout layout);

    /// Pictures what `build` puts on an empty stage under the default environment: models, canvases or both. A camera
    /// that it adds takes the place of the shot's.
    void Add(const std::string& label, const Build& build, const Shot& shot = {});
    /// Shows a texture of any source, shrunk to fit if need be.
    void Add(const std::string& label, const TexturePtr& texture);

    /// Writes NAME.png and prints its path. Throws std::runtime_error when it cannot.
    void Save() const;

private:
    struct Cell {
        std::string label;
        Image picture;
    };

    std::string name_;
    Layout layout_;
    std::vector<Cell> cells_;
};

}  // namespace Gallery
