#pragma once

#include <cstddef>

#include "engine/render/image.hpp"
#include "platform/gl/gl_object.hpp"
#include "platform/prelude.hpp"

namespace Platform {

/// Colour and depth buffers to draw into, antialiased when `samples` is above 1.
class RenderTarget {
public:
    RenderTarget(int width, int height, int samples);

    int Width() const { return width_; }
    int Height() const { return height_; }
    int Samples() const { return samples_; }
    /// Of the device's memory.
    std::size_t Bytes() const;

    /// Later drawing goes to the antialiased buffers.
    void Bind() const;
    /// Later drawing goes to the plain pixels, which have no depth if the target is antialiased.
    void BindPlain() const;
    /// Settles the samples into plain pixels; later drawing goes on top of those.
    void Resolve() const { Resolve(Size()); }
    /// Of the bottom left `pixels` alone.
    void Resolve(IVec2 pixels) const;
    IVec2 Size() const { return {width_, height_}; }

    /// @name What was resolved, of the bottom left `pixels`
    /// @{
    void CopyToWindow() const;
    void CopyToTexture(GLuint texture, IVec2 pixels) const;
    /// Premultiplied, the bottom row first.
    Image ReadRows(IVec2 pixels) const;
    /// With every pixel made opaque.
    Image Read() const;
    /// @}

private:
    int width_;
    int height_;
    int samples_;
    GlFramebuffer plain_;
    GlFramebuffer sampled_;
    GlRenderbuffer plainColor_;
    GlRenderbuffer sampledColor_;
    GlRenderbuffer depth_;
};

}  // namespace Platform
