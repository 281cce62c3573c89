/*
 * Holds an off-screen picture, with a second, multisampled framebuffer when more than one sample
 * is asked for. Bind gives the one to draw into, Resolve merges its samples into the plain one,
 * and the copying and reading methods take the plain one. With several samples Resolve must
 * therefore come between drawing and them.
 */
#include "platform/gl/render_target.hpp"

#include <algorithm>
#include <stdexcept>

namespace Platform {

RenderTarget::RenderTarget(int width, int height, int samples) : width_(width), height_(height), samples_(samples) {
    const auto attach = [&](GLenum attachment, GLuint buffer, GLenum format, int count) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        // Zero asks for plain storage; a count of 1 may be rounded up to a multisampled one.
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, count > 1 ? count : 0, format, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    glBindFramebuffer(GL_FRAMEBUFFER, plain_);
    attach(GL_COLOR_ATTACHMENT0, plainColor_, GL_RGBA8, 1);
    if (samples > 1) {
        glBindFramebuffer(GL_FRAMEBUFFER, sampled_);
        attach(GL_COLOR_ATTACHMENT0, sampledColor_, GL_RGBA8, samples);
    }
    // Goes to the framebuffer bound last, the one that Bind gives; with several samples the plain
    // one has no depth.
    attach(GL_DEPTH_ATTACHMENT, depth_, GL_DEPTH_COMPONENT24, samples);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error("The graphics device cannot draw a picture of that size");
    }
}

std::size_t RenderTarget::Bytes() const {
    constexpr std::size_t kColorBytes = 4, kDepthBytes = 4;
    // With 4 samples a pixel takes 4 + 4 * 8 = 36 bytes, with one 4 + 4 = 8.
    const std::size_t sampled = samples_ > 1 ? samples_ * (kColorBytes + kDepthBytes) : kDepthBytes;
    return static_cast<std::size_t>(width_) * height_ * (kColorBytes + sampled);
}

void RenderTarget::Bind() const { glBindFramebuffer(GL_FRAMEBUFFER, samples_ > 1 ? sampled_ : plain_); }

void RenderTarget::BindPlain() const { glBindFramebuffer(GL_FRAMEBUFFER, plain_); }

void RenderTarget::Resolve(IVec2 pixels) const {
    BindPlain();
    if (samples_ <= 1) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, sampled_);
    glBlitFramebuffer(0, 0, pixels.x, pixels.y, 0, 0, pixels.x, pixels.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void RenderTarget::CopyToWindow() const {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, plain_);
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
}

void RenderTarget::CopyToTexture(GLuint texture, IVec2 pixels) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, plain_);
    glBindTexture(GL_TEXTURE_2D, texture);
    // Overwrites pixels only, so the texture must already have storage of at least this size.
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, pixels.x, pixels.y);
}

Image RenderTarget::ReadRows(IVec2 pixels) const {
    Image image(pixels.x, pixels.y);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, plain_);
    glReadPixels(0, 0, pixels.x, pixels.y, GL_RGBA, GL_UNSIGNED_BYTE, &image.At(0, 0));
    return image;
}

Image RenderTarget::Read() const {
    Image image = ReadRows(Size());
    for (int y = 0; y < height_; ++y) {
        Pixel* row = &image.At(0, y);
        // Swaps in the first half alone, or the second half would undo it: of 5 rows, 0 trades
        // with 4, 1 with 3, and 2 stays.
        if (y < height_ / 2) std::swap_ranges(row, row + width_, &image.At(0, height_ - 1 - y));
        std::for_each(row, row + width_, [](Pixel& pixel) { pixel.a = 255; });
    }
    return image;
}

}  // namespace Platform
