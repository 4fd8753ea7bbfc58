#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>

#include "engine/Math.h"

namespace gabblo {

/// A size or a position in whole pixels.
using Pixels = glm::ivec2;

/// A thin layer over OpenGL ES 3. Main thread only.
namespace gl {

/// Marks the time during which a context is current. There is one at a time.
class Session {
public:
    Session();
    Session(const Session&) = delete;
    ~Session();

    /// Since the process began.
    static std::int64_t DrawCalls();
};

/// Owns one GL object, made at first use. It may outlive its session, and is made anew in the next.
class Name {
public:
    enum class Kind { Buffer, VertexArray, Texture, Framebuffer, Renderbuffer, Program };

    explicit Name(Kind kind) : kind(kind) {}
    Name(const Name&) = delete;
    ~Name() { Reset(); }

    /// Whether the object exists in the present session.
    bool IsLive() const;
    unsigned Get();
    void Reset();

private:
    Kind kind;
    unsigned id = 0;
    unsigned session = 0;
};

/// Needs a session from the start. Sources have no version line. Raises when they do not compile.
class Program {
public:
    Program(std::string_view vertexSource, std::string_view fragmentSource);

    void Use();

    // For the program in use.
    void Set(const char* uniform, float value);
    void Set(const char* uniform, Vec2 value);
    void Set(const char* uniform, Vec3 value);
    void Set(const char* uniform, Vec4 value);
    void Set(const char* uniform, const Mat4& value);

private:
    Name name{Name::Kind::Program};
};

/// A fragment source that paints each pixel the `color` its vertices pass on.
inline constexpr std::string_view vertexColorShader = R"(
in vec4 color;
out vec4 pixel;
void main() { pixel = color; })";

/// One field of a vertex. Its place in the list is its location in the shader.
struct Attribute {
    enum class Type { Float, UnitByte };

    int components;
    std::size_t offset;
    Type type = Type::Float;
};

/// Indexed triangles.
class Geometry {
public:
    /// False until the first upload of a session.
    bool IsLive() const { return array.IsLive(); }

    template <class Vertex>
    void Upload(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices,
                std::initializer_list<Attribute> layout) {
        Upload(std::as_bytes(vertices), sizeof(Vertex), indices, layout);
    }

    void Draw(std::size_t firstIndex, std::size_t indexCount);

private:
    void Upload(std::span<const std::byte> vertices, std::size_t stride, std::span<const std::uint32_t> indices,
                std::initializer_list<Attribute> layout);

    Name array{Name::Kind::VertexArray};
    Name vertexBuffer{Name::Kind::Buffer};
    Name indexBuffer{Name::Kind::Buffer};
};

/// Somewhere to draw: the window (framebuffer 0), a texture or a `DepthFramebuffer`.
struct Target {
    unsigned framebuffer = 0;
    Pixels size;

    /// Also sets the viewport.
    void Bind() const;

    /// Binds it, and clears its colour and any depth.
    void Clear(Color color) const;

    /// Leaves `other` bound. Several samples can be resolved only into an RGBA target of the same size.
    void CopyTo(const Target& other) const;
};

/// Colour and depth, for drawing in 3D. The window and textures have no depth of their own.
class DepthFramebuffer {
public:
    /// Keeps its storage while the size and the samples stay the same. No samples means no multisampling.
    Target Prepare(Pixels size, int samples = 0);

private:
    Name framebuffer{Name::Kind::Framebuffer};
    Name color{Name::Kind::Renderbuffer};
    Name depth{Name::Kind::Renderbuffer};
    Pixels storedSize;
    int storedSamples = 0;
};

}  // namespace gl
}  // namespace gabblo
