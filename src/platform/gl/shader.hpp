#pragma once

#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

#include <GLES3/gl3.h>

#include "engine/core/math.hpp"
#include "platform/prelude.hpp"

namespace Platform {

/// A linked program. Uniforms are named by string literals and set while it is in use; setting one that this variant
/// lacks does nothing.
class Program {
public:
    /// Throws std::runtime_error with the compiler's words.
    Program(const std::string& vertexSource, const std::string& fragmentSource);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void Use() const { glUseProgram(name_); }
    void Set(std::string_view uniform, float value) { glUniform1f(Find(uniform), value); }
    void Set(std::string_view uniform, const Vec2& value) { glUniform2fv(Find(uniform), 1, &value.x); }
    void Set(std::string_view uniform, const Vec3& value) { glUniform3fv(Find(uniform), 1, &value.x); }
    void Set(std::string_view uniform, const Vec4& value) { glUniform4fv(Find(uniform), 1, &value.x); }
    void Set(std::string_view uniform, std::span<const Vec4> values) {
        glUniform4fv(Find(uniform), static_cast<GLsizei>(values.size()), &values[0].x);
    }
    void Set(std::string_view uniform, const glm::mat3& value) {
        glUniformMatrix3fv(Find(uniform), 1, GL_FALSE, &value[0].x);
    }
    void Set(std::string_view uniform, const Mat4& value) {
        glUniformMatrix4fv(Find(uniform), 1, GL_FALSE, &value[0].x);
    }
    /// Binds `texture` to texture unit `unit` and points the sampler at it.
    void SetTexture(std::string_view uniform, int unit, GLuint texture);

private:
    GLint Find(std::string_view uniform);

    GLuint name_;
    std::unordered_map<std::string_view, GLint> locations_;
};

/// One shader's text. Bit n of a variant's features defines `features[n]` in both stages.
struct ShaderSource {
    std::string_view vertex;
    std::string_view fragment;
    std::span<const std::string_view> features;
};

/// The variants of one shader, each compiled when first needed, so that a pixel pays only for what it uses.
class Shader {
public:
    explicit Shader(const ShaderSource& source) : source_(source) {}

    /// Puts that variant in use.
    Program& Use(unsigned features = 0);
    /// Held now.
    int VariantCount() const { return static_cast<int>(variants_.size()); }
    /// Ever, those freed included.
    int CompiledCount() const { return compiled_; }
    /// Once a frame, before any `Use`, with the real clock's seconds: frees the variants unused for longer than
    /// `secondsKept`, and answers how many. One needed again is compiled again.
    int FreeUnused(double now, double secondsKept);

private:
    struct Variant {
        std::unique_ptr<Program> program;
        double lastUsed = 0;
    };

    ShaderSource source_;
    std::map<unsigned, Variant> variants_;
    double now_ = 0;
    int compiled_ = 0;
};

}  // namespace Platform
