/*
 * Wraps OpenGL ES objects so that they are created on first use and tied to the graphics session
 * they were made in. `Name` compares its session number with the current one, and programs,
 * geometry and framebuffers obtain their ids through it. Geometry uploads record their layout in a
 * vertex array that `Draw` binds again. Targets bind, clear and copy framebuffers.
 */
#include "engine/render/Gl.h"

#include <array>
#include <stdexcept>
#include <string>

#include <GLES3/gl3.h>

namespace gabblo::gl {
namespace {

// Numbers start at 1 and rise with each session, which leaves 0 to mean that there is none.
unsigned sessionsBegun = 0;
unsigned currentSession = 0;
std::int64_t drawCalls = 0;

void AttachShader(GLuint program, GLenum stage, std::string_view source) {
    // The version directive has to come first in a shader, so sources are passed in without one.
    const std::string text = "#version 300 es\nprecision highp float;\n" + std::string(source);
    const char* start = text.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &start, nullptr);
    glCompileShader(shader);

    GLint compiled = 0;
    std::array<char, 1024> log{};
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    glAttachShader(program, shader);
    // Deletion is merely marked here; the shader lives on while it is attached to the program.
    glDeleteShader(shader);
    if (!compiled) throw std::runtime_error(std::string("A shader does not compile: ") + log.data());
}

}  // namespace

Session::Session() {
    currentSession = ++sessionsBegun;
}

Session::~Session() {
    currentSession = 0;
}

std::int64_t Session::DrawCalls() {
    // A running total that a new session does not reset; subtract two readings to count a frame.
    return drawCalls;
}

bool Name::IsLive() const {
    // The first test keeps a reset name from matching the 0 of a missing context.
    return session != 0 && session == currentSession;
}

unsigned Name::Get() {
    if (IsLive()) return id;
    if (currentSession == 0) throw std::logic_error("There is no graphics context.");

    // An id from an earlier session is overwritten without being deleted, as it went with its
    // context.
    session = currentSession;
    switch (kind) {
        case Kind::Buffer: glGenBuffers(1, &id); break;
        case Kind::VertexArray: glGenVertexArrays(1, &id); break;
        case Kind::Texture: glGenTextures(1, &id); break;
        case Kind::Framebuffer: glGenFramebuffers(1, &id); break;
        case Kind::Renderbuffer: glGenRenderbuffers(1, &id); break;
        case Kind::Program: id = glCreateProgram(); break;
    }
    return id;
}

void Name::Reset() {
    // An id from an earlier session may now denote a different object, so deleting it could
    // destroy something in use.
    if (!IsLive()) return;

    session = 0;
    switch (kind) {
        case Kind::Buffer: glDeleteBuffers(1, &id); break;
        case Kind::VertexArray: glDeleteVertexArrays(1, &id); break;
        case Kind::Texture: glDeleteTextures(1, &id); break;
        case Kind::Framebuffer: glDeleteFramebuffers(1, &id); break;
        case Kind::Renderbuffer: glDeleteRenderbuffers(1, &id); break;
        case Kind::Program: glDeleteProgram(id); break;
    }
}

Program::Program(std::string_view vertexSource, std::string_view fragmentSource) {
    // Needs a running session, since `Get` raises without one.
    AttachShader(name.Get(), GL_VERTEX_SHADER, vertexSource);
    AttachShader(name.Get(), GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(name.Get());

    GLint linked = 0;
    std::array<char, 1024> log{};
    glGetProgramiv(name.Get(), GL_LINK_STATUS, &linked);
    glGetProgramInfoLog(name.Get(), log.size(), nullptr, log.data());
    if (!linked) throw std::runtime_error(std::string("A shader does not link: ") + log.data());
}

void Program::Use() {
    glUseProgram(name.Get());
}

void Program::Set(const char* uniform, float value) {
    // Writes to the program in use, so call `Use` first. A uniform that the linked program lacks
    // has location -1, which OpenGL silently ignores.
    glUniform1f(glGetUniformLocation(name.Get(), uniform), value);
}

void Program::Set(const char* uniform, Vec2 value) {
    glUniform2fv(glGetUniformLocation(name.Get(), uniform), 1, &value.x);
}

void Program::Set(const char* uniform, Vec3 value) {
    glUniform3fv(glGetUniformLocation(name.Get(), uniform), 1, &value.x);
}

void Program::Set(const char* uniform, Vec4 value) {
    glUniform4fv(glGetUniformLocation(name.Get(), uniform), 1, &value.x);
}

void Program::Set(const char* uniform, const Mat4& value) {
    // No transposing is needed: glm stores matrices by column, as OpenGL expects.
    glUniformMatrix4fv(glGetUniformLocation(name.Get(), uniform), 1, GL_FALSE, &value[0].x);
}

void Geometry::Upload(std::span<const std::byte> vertices, std::size_t stride, std::span<const std::uint32_t> indices,
                      std::initializer_list<Attribute> layout) {
    // Asked before the names below are created, so a first upload counts as static and a repeated
    // one as streaming.
    const GLenum usage = IsLive() ? GL_STREAM_DRAW : GL_STATIC_DRAW;
    // Bound first, because the vertex array records the index buffer and the attributes that
    // follow.
    glBindVertexArray(array.Get());
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer.Get());
    glBufferData(GL_ARRAY_BUFFER, vertices.size_bytes(), vertices.data(), usage);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer.Get());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size_bytes(), indices.data(), usage);

    GLuint location = 0;
    for (const Attribute& attribute : layout) {
        const bool isByte = attribute.type == Attribute::Type::UnitByte;
        glEnableVertexAttribArray(location);
        // Locations count up from 0 in layout order. Bytes are normalized, so 255 reaches the
        // shader as 1.0.
        glVertexAttribPointer(location++, attribute.components, isByte ? GL_UNSIGNED_BYTE : GL_FLOAT, isByte, stride,
                              reinterpret_cast<const void*>(attribute.offset));
    }
}

void Geometry::Draw(std::size_t firstIndex, std::size_t indexCount) {
    glBindVertexArray(array.Get());
    // The offset is in bytes, so a first index of 6 becomes 24.
    glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(firstIndex * sizeof(std::uint32_t)));
    ++drawCalls;
}

void Target::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.x, size.y);
}

void Target::Clear(Color color) const {
    Bind();
    // A clear obeys the depth mask, so with writes off the old depths would stay.
    glDepthMask(GL_TRUE);
    // Targets hold premultiplied colour: (1, 0.5, 0) at alpha 0.5 is cleared to (0.5, 0.25, 0,
    // 0.5).
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void Target::CopyTo(const Target& other) const {
    other.Bind();
    // Must follow `Bind`, which sets the read framebuffer too. Afterwards this target stays bound
    // for reading and the other for drawing.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, other.size.x, other.size.y, GL_COLOR_BUFFER_BIT,
                      size == other.size ? GL_NEAREST : GL_LINEAR);
}

Target DepthFramebuffer::Prepare(Pixels size, int samples) {
    // The stored size and sample count outlive a session, so the framebuffer's liveness is checked
    // as well. An unchanged request reuses the buffers.
    if (!framebuffer.IsLive() || size != storedSize || samples != storedSamples) {
        const auto attach = [&](Name& buffer, GLenum format, GLenum attachment) {
            glBindRenderbuffer(GL_RENDERBUFFER, buffer.Get());
            glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Get());
        };
        // Must be bound before `attach` runs, which works on the bound framebuffer.
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Get());
        attach(color, GL_RGBA8, GL_COLOR_ATTACHMENT0);
        attach(depth, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
        storedSize = size;
        storedSamples = samples;
    }
    return {framebuffer.Get(), size};
}

}  // namespace gabblo::gl
