/*
 * Keeps cameras in the order they were enabled and converts between world, view and screen
 * coordinates. Enabling puts a camera last in a shared list; the queries work on a filtered,
 * sorted copy. The two screen conversions rely on the same pixel area and projection, so they must
 * change together.
 */
#include "engine/render/camera.hpp"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/runtime.hpp"
#include "engine/core/screen.hpp"
#include "engine/scene/scene_object.hpp"

namespace Engine {
namespace {

/// Every camera that has been enabled, the latest last.
struct CameraList {
    std::vector<Ref<Camera>> cameras;
};

}  // namespace

void Camera::OnEnable() {
    auto& cameras = Service<CameraList>().cameras;
    // Enabling again moves the camera to the end rather than listing it twice; dead references are
    // swept out on the way.
    std::erase_if(cameras, [this](const Ref<Camera>& camera) { return !camera || camera.Get() == this; });
    cameras.emplace_back(this);
}

std::vector<Ref<Camera>> Camera::All() {
    std::vector<Ref<Camera>> cameras = Service<CameraList>().cameras;
    std::erase_if(cameras, [](const Ref<Camera>& camera) { return !camera || !camera->IsRunning(); });
    // Must be stable: equal depths keep their enabling order.
    std::ranges::stable_sort(cameras, {}, [](const Ref<Camera>& camera) { return camera->depth; });
    return cameras;
}

Ref<Camera> Camera::Main() {
    Ref<Camera> topmost;
    for (const Ref<Camera>& camera : All()) {
        if (camera->FillsScreen()) topmost = camera;
    }
    return topmost;
}

bool Camera::FillsScreen() const {
    return !target && backdrop != Backdrop::EarlierCameras && viewport == Rect{0, 0, 1, 1};
}

Mat4 Camera::WorldToView() const {
    return glm::translate(glm::mat4_cast(glm::conjugate(Object().Rotation())), -Object().Position());
}

Mat4 Camera::Projection(float aspect) const {
    // Above 1 only on screens narrower than the framed shape, whose width is then kept: at aspect
    // 0.5 it is 0.5625 / 0.5 = 1.125, and half the width stays 0.5625 times the size.
    const float stretch = std::max(kFramedAspect / aspect, 1.0f);
    if (orthographicSize > 0.0f) {
        const float half = orthographicSize * stretch;
        return glm::orthoLH_NO(-half * aspect, half * aspect, -half, half, nearPlane, farPlane);
    }
    // The visible height follows the tangent, not the angle.
    const float angle = 2.0f * std::atan(std::tan(Radians(fieldOfView) * 0.5f) * stretch);
    return glm::perspectiveLH_NO(angle, aspect, nearPlane, farPlane);
}

Rect Camera::PixelArea(Vec2 screenSize) const {
    const Vec2 whole = target ? target->Size() : screenSize;
    const Vec2 corner = viewport.Min() * whole;
    // At least one pixel each way, so that the aspect ratio has no zero divisor.
    return Rect::FromCorners(corner, corner + glm::max(viewport.Size() * whole, Vec2(1.0f)));
}

Vec3 Camera::WorldToScreen(const Vec3& point) const {
    const Rect area = PixelArea(Service<Screen>().Size());
    const Vec4 inView = WorldToView() * Vec4(point, 1.0f);
    const Vec4 clip = Projection(area.width / area.height) * inView;
    // In perspective w is the depth, which is zero in the camera's own plane.
    const Vec2 fromCentre = clip.w == 0.0f ? Vec2(0.0f) : Vec2(clip) / clip.w;
    return {area.Centre() + fromCentre * area.Size() * 0.5f, inView.z};
}

Vec3 Camera::ScreenToWorld(const Vec3& point) const {
    const Rect area = PixelArea(Service<Screen>().Size());
    const Mat4 projection = Projection(area.width / area.height);
    const Vec2 fromCentre = (Vec2(point) - area.Centre()) / area.Size() * 2.0f;
    // Undoes the projection's scale; in perspective the offset also grows with depth.
    const Vec2 offset =
        fromCentre / Vec2(projection[0][0], projection[1][1]) * (orthographicSize > 0.0f ? 1.0f : point.z);
    return Object().Position() + Object().Rotation() * Vec3(offset, point.z);
}

}  // namespace Engine
