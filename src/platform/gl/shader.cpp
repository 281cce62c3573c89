/*
 * Turns shader text into GL programs and keeps one for each combination of feature bits asked for.
 * On a miss, `Shader::Use` puts the version line, the defines and `kCommon` ahead of both stages
 * and hands them to `Program`, which compiles, links and throws with the log if either step fails.
 * `FreeUnused` sets the clock that `Use` stamps on variants, so it has to run first in each frame.
 */
#include "platform/gl/shader.hpp"

#include <array>
#include <stdexcept>

namespace Platform {
namespace {

/// Light is summed in linear colour with a gamma of 2, which costs a multiplication one way and a root the other.
constexpr std::string_view kCommon = R"(
precision highp float;
// On an antialiased edge a pixel's centre may miss the triangle. Only reflections show it, and the cure is not free.
#ifdef GLOSS
#define ON_SURFACE centroid
#else
#define ON_SURFACE
#endif
vec3 ToLinear(vec3 color) { return color * color; }
vec3 ToDisplay(vec3 color) { return sqrt(max(color, 0.0)); }
vec3 Daylight(vec3 n, vec3 toKey, vec3 key, vec3 sky, vec3 ground) {
    return mix(ground, sky, n.y * 0.5 + 0.5) + key * clamp(dot(n, toKey) * 0.85 + 0.15, 0.0, 1.0);
}
float FogAmount(vec4 fogRange, float depth) { return smoothstep(fogRange.x, fogRange.y, depth); }
)";

void Attach(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    std::array<char, 2048> log{};
    glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    glAttachShader(program, shader);
    // An attached shader is only marked here; it lasts until the program that holds it goes.
    glDeleteShader(shader);
    if (!compiled) throw std::runtime_error(std::string("A shader does not compile: ") + log.data());
}

}  // namespace

Program::Program(const std::string& vertexSource, const std::string& fragmentSource) : name_(glCreateProgram()) {
    Attach(name_, GL_VERTEX_SHADER, vertexSource);
    Attach(name_, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(name_);
    GLint linked = GL_FALSE;
    glGetProgramiv(name_, GL_LINK_STATUS, &linked);
    if (linked) return;
    std::array<char, 2048> log{};
    glGetProgramInfoLog(name_, log.size(), nullptr, log.data());
    throw std::runtime_error(std::string("A shader does not link: ") + log.data());
}

Program::~Program() { glDeleteProgram(name_); }

void Program::SetTexture(std::string_view uniform, int unit, GLuint texture) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture);
    glUniform1i(Find(uniform), unit);
}

// Asks GL once for each name and keeps the answer, even the -1 of a missing uniform, which
// glUniform calls ignore. The map keeps the view and not the characters, so a name must outlive
// the program, as a literal does.
GLint Program::Find(std::string_view uniform) {
    const auto [entry, added] = locations_.try_emplace(uniform);
    if (added) entry->second = glGetUniformLocation(name_, std::string(uniform).c_str());
    return entry->second;
}

Program& Shader::Use(unsigned features) {
    Variant& variant = variants_[features];
    variant.lastUsed = now_;
    std::unique_ptr<Program>& program = variant.program;
    if (!program) {
        ++compiled_;
        std::string head = "#version 300 es\n";
        for (std::size_t bit = 0; bit < source_.features.size(); ++bit) {
            // With `kMeshFeatures`, 5 is binary 101 and defines LIT and TEXTURE. A bit past the
            // end of the list defines nothing, yet still makes a variant of its own.
            if (features >> bit & 1) head.append("#define ").append(source_.features[bit]).append("\n");
        }
        // GLSL wants #version first, and `kCommon` tests GLOSS, so the defines must already stand
        // above it.
        head += kCommon;
        program = std::make_unique<Program>(head + std::string(source_.vertex), head + std::string(source_.fragment));
    }
    program->Use();
    return *program;
}

int Shader::FreeUnused(double now, double secondsKept) {
    now_ = now;
    // The comparison is strict: with 10 seconds kept, a variant stamped at 5 stays at 15 and goes
    // just after.
    return static_cast<int>(
        std::erase_if(variants_, [&](const auto& item) { return now - item.second.lastUsed > secondsKept; }));
}

}  // namespace Platform
