// Thin owners of OpenGL objects, and the copies of meshes and textures that live on the graphics card.
// Everything in this folder is for the thread that has the context.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <map>
#include <span>
#include <string>
#include <unordered_map>

#include "engine/render/facings.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"

namespace rubble::gl {

/// `Fine` has smoothed edges and finer, softer shadows, which a software rasteriser cannot afford in every frame.
enum class Quality { Quick, Fine };

/// One OpenGL object, which is deleted with it.
class Handle {
public:
    enum class Kind { Buffer, VertexArray, Texture, Renderbuffer, Framebuffer, Program };

    explicit Handle(Kind kind);
    Handle(Handle&& other) noexcept : kind_(other.kind_), name_(std::exchange(other.name_, 0)) {}
    ~Handle();

    operator unsigned() const { return name_; }

private:
    Kind kind_;
    unsigned name_ = 0;
};

/// Where programs find their textures and the `View` block.
inline constexpr int kPictureUnit = 0;
inline constexpr int kShadowUnit = 1;
inline constexpr int kViewBinding = 0;

class Program {
public:
    /// Throws with the compiler's message.
    Program(const std::string& name, const std::string& source);

    // These need the program to be in use.
    void Set(const char* uniform, float value) const;
    void Set(const char* uniform, Vec4 value) const;
    void Set(const char* uniform, const Mat4& value) const;

private:
    friend class Device;

    Handle handle_{Handle::Kind::Program};
};

/// One input of a vertex program.
struct Attribute {
    enum class Type { Float, SignedByte, Byte };

    int count;
    Type type;
    std::size_t offset;
};

/// A buffer of vertices and the array object that reads it.
class VertexBuffer {
public:
    /// The attributes get the locations from 0 on.
    VertexBuffer(std::size_t stride, std::initializer_list<Attribute> attributes);

    void Bind() const;
    /// Replaces the contents and leaves it bound.
    template <class T>
    void Fill(const std::vector<T>& vertices) const {
        FillBytes(std::as_bytes(std::span(vertices)));
    }

private:
    void FillBytes(std::span<const std::byte> bytes) const;

    Handle array_{Handle::Kind::VertexArray};
    Handle buffer_{Handle::Kind::Buffer};
};

class MeshBuffer {
public:
    MeshBuffer();

    /// For a mesh that is drawn whole.
    void Fill(const MeshData& data);
    /// For one that is drawn often enough to gain by leaving out facings.
    void FillByFacing(const MeshData& data);
    void Bind() const { vertices_.Bind(); }
    /// It must be bound.
    void Draw(int instances = 1, Facings facings = kAllFacings) const;

private:
    void Upload(const std::vector<Vertex>& vertices, std::span<const std::uint32_t> indices);

    VertexBuffer vertices_;
    Handle indices_{Handle::Kind::Buffer};
    decltype(FacedIndices::starts) starts_{};
};

/// Somewhere to draw: colour, depth and stencil.
class Target {
public:
    /// 0 samples leave the edges as they are.
    Target(IVec2 size, int samples);

    IVec2 size() const { return size_; }
    void Bind() const;
    /// Copies the picture into a framebuffer of the same size; 0 is the window's.
    void CopyTo(unsigned framebuffer) const;
    Image Read() const;

private:
    void Resolve() const;

    IVec2 size_;
    Handle framebuffer_{Handle::Kind::Framebuffer};
    Handle color_{Handle::Kind::Renderbuffer};
    Handle depth_{Handle::Kind::Renderbuffer};
    /// With samples, where they are averaged into.
    std::unique_ptr<Target> resolved_;
};

/// Makes programs, mesh buffers and textures when they are first needed. Meshes and textures know nothing of their
/// copies, so any thread may drop them; `Sweep` frees what is left behind.
class Device {
public:
    explicit Device(std::filesystem::path shaderFolder) : shaderFolder_(std::move(shaderFolder)) {}

    /// Puts a program to use. `switches` are the names to define, with a blank after each.
    const Program& Use(const std::string& name, const std::string& switches = "");
    const MeshBuffer& Bind(const SharedMesh& mesh);
    /// As the picture; null gives plain white.
    void Bind(const Sprite& texture);
    void Sweep();

private:
    struct MeshCopy {
        std::weak_ptr<const Mesh> original;
        MeshBuffer buffer;
    };
    struct TextureCopy {
        std::weak_ptr<const Texture> original;
        Handle handle{Handle::Kind::Texture};
        int revision = 0;
    };

    std::filesystem::path shaderFolder_;
    std::map<std::pair<std::string, std::string>, Program> programs_;
    std::unordered_map<const Mesh*, MeshCopy> meshes_;
    std::unordered_map<const Texture*, TextureCopy> textures_;
    Sprite white_ = Texture::Make(Image({1, 1}, {}), Texture::Sampling::Pixels);
};

inline Vec4 ToVec4(Color color) { return {color.r, color.g, color.b, color.a}; }

/// An offset into the bound buffer, as OpenGL wants it.
inline const void* BufferOffset(std::size_t bytes) { return reinterpret_cast<const void*>(bytes); }

}  // namespace rubble::gl
