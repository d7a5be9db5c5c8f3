/*
 * Owns OpenGL objects, builds shader programs and keeps copies of meshes and textures on the
 * graphics card. A Handle holds one GL name and deletes it at its end; programs, buffers and
 * targets are built on handles. Device hands these out on demand: Use builds a program when its
 * name and switches are first asked for, Bind uploads what is absent or out of date, and Sweep
 * drops copies whose originals are gone. All of it works through the state of the current GL
 * context, so what was bound last is what the next call changes or draws.
 */
#include "engine/render/gl/device.h"

#include <epoxy/gl.h>

#include <sstream>
#include <stdexcept>

#include "engine/core/files.h"

namespace rubble::gl {
namespace {

constexpr int kLongestMessage = 4096;

std::string ReadShader(const std::filesystem::path& path) {
    const Result<std::string> text = ReadFile(path);
    if (!text) throw std::runtime_error("Cannot read the shader " + path.string());
    return *text;
}

// The switches are parted by spaces: "A B" gives a #define line for A and another for B.
std::string Defines(const std::string& switches) {
    std::string lines;
    std::istringstream names(switches);
    for (std::string name; names >> name;) lines += "#define " + name + "\n";
    return lines;
}

/// Returns the compiler's message.
std::string AttachStage(GLuint program, GLenum stage, const std::string& source) {
    // The version has to be the very first line, so it goes ahead of everything else. Both stages
    // share one source, which tells them apart by VERTEX.
    const char* const pieces[] = {"#version 300 es\n", stage == GL_VERTEX_SHADER ? "#define VERTEX\n" : "",
                                  source.c_str()};
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, std::size(pieces), pieces, nullptr);
    glCompileShader(shader);
    char message[kLongestMessage] = "";
    glGetShaderInfoLog(shader, sizeof message, nullptr, message);
    glAttachShader(program, shader);
    // This only marks the shader for deletion; it lives on while it is attached to the program.
    glDeleteShader(shader);
    return message;
}

// The framebuffer that gets the storage must be bound already. With 0 samples the storage is an
// ordinary one.
void AttachStorage(GLuint renderbuffer, GLenum attachment, GLenum format, IVec2 size, int samples) {
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer);
}

// Leaves both framebuffer bindings changed, so callers have to bind again before they draw.
void Blit(GLuint from, GLuint to, IVec2 size) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

/// Fills the bound texture. Its colours are multiplied by their alpha, so that filtering leaves no dark fringes.
void Upload(const Texture& texture) {
    using Sampling = Texture::Sampling;
    // A copy, so the texture's own image keeps its plain colours. A single pixel stands in for an
    // empty image.
    Image image = texture.image().empty() ? Image({1, 1}) : texture.image();
    for (Color32& pixel : image.pixels()) {
        // Adding 127 rounds to the nearest: 100 at alpha 129 gives 13027 / 255 = 51, where plain
        // division would give 50.
        for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) *channel = (*channel * pixel.a + 127) / 255;
    }
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width(), image.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.pixels().data());

    const Sampling sampling = texture.sampling();
    // Only these two get mipmaps. A filter that asks for mipmaps on a texture without them would
    // make it incomplete, so the others use the plain filter.
    const bool shrinks = sampling == Sampling::Smooth || sampling == Sampling::Tiled;
    const GLint filter = sampling == Sampling::Pixels ? GL_NEAREST : GL_LINEAR;
    const GLint wrap = sampling == Sampling::Tiled ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    if (shrinks) glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, shrinks ? GL_LINEAR_MIPMAP_LINEAR : filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

}  // namespace

Handle::Handle(Kind kind) : kind_(kind) {
    switch (kind) {
        case Kind::Buffer: glGenBuffers(1, &name_); break;
        case Kind::VertexArray: glGenVertexArrays(1, &name_); break;
        case Kind::Texture: glGenTextures(1, &name_); break;
        case Kind::Renderbuffer: glGenRenderbuffers(1, &name_); break;
        case Kind::Framebuffer: glGenFramebuffers(1, &name_); break;
        case Kind::Program: name_ = glCreateProgram(); break;
    }
}

// Calls GL, so the context must still be current when a handle goes.
Handle::~Handle() {
    switch (kind_) {
        case Kind::Buffer: glDeleteBuffers(1, &name_); break;
        case Kind::VertexArray: glDeleteVertexArrays(1, &name_); break;
        case Kind::Texture: glDeleteTextures(1, &name_); break;
        case Kind::Renderbuffer: glDeleteRenderbuffers(1, &name_); break;
        case Kind::Framebuffer: glDeleteFramebuffers(1, &name_); break;
        case Kind::Program: glDeleteProgram(name_); break;
    }
}

Program::Program(const std::string& name, const std::string& source) {
    // The messages of both stages are kept until linking, which fails if either did not compile,
    // so that one exception can report everything.
    std::string messages = AttachStage(handle_, GL_VERTEX_SHADER, source);
    messages += AttachStage(handle_, GL_FRAGMENT_SHADER, source);
    glLinkProgram(handle_);
    GLint linked = GL_FALSE;
    glGetProgramiv(handle_, GL_LINK_STATUS, &linked);
    if (!linked) {
        char message[kLongestMessage] = "";
        glGetProgramInfoLog(handle_, sizeof message, nullptr, message);
        throw std::runtime_error("The shader " + name + " does not compile:\n" + messages + message);
    }
    // glUniform1i writes to the program in use, so this has to come first. The units are set once,
    // since a program keeps its uniforms.
    glUseProgram(handle_);
    glUniform1i(glGetUniformLocation(handle_, "picture"), kPictureUnit);
    glUniform1i(glGetUniformLocation(handle_, "shadowMaps"), kShadowUnit);
    const GLuint view = glGetUniformBlockIndex(handle_, "View");
    // A shader that doesn't use the View block has no index for it.
    if (view != GL_INVALID_INDEX) glUniformBlockBinding(handle_, view, kViewBinding);
}

// Like the other overloads, writes to the program in use, which must be this one. GL ignores a
// name that the shader doesn't have.
void Program::Set(const char* uniform, float value) const {
    glUniform1f(glGetUniformLocation(handle_, uniform), value);
}

void Program::Set(const char* uniform, Vec4 value) const {
    glUniform4fv(glGetUniformLocation(handle_, uniform), 1, &value.x);
}

void Program::Set(const char* uniform, const Mat4& value) const {
    glUniformMatrix4fv(glGetUniformLocation(handle_, uniform), 1, GL_FALSE, &value[0].x);
}

VertexBuffer::VertexBuffer(std::size_t stride, std::initializer_list<Attribute> attributes) {
    // Indexed by Attribute::Type, so the two orders must agree.
    constexpr GLenum kTypes[] = {GL_FLOAT, GL_BYTE, GL_UNSIGNED_BYTE};
    // The vertex array records the attributes, and each of them remembers the buffer bound at that
    // moment, so both are bound before the loop.
    glBindVertexArray(array_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    GLuint location = 0;
    for (const Attribute& attribute : attributes) {
        glEnableVertexAttribArray(location);
        // Locations follow the order of the list, and the shader's inputs must too. Byte types are
        // normalised: an unsigned 255 arrives as 1.
        glVertexAttribPointer(location++, attribute.count, kTypes[static_cast<int>(attribute.type)],
                              attribute.type != Attribute::Type::Float, stride, BufferOffset(attribute.offset));
    }
}

void VertexBuffer::Bind() const { glBindVertexArray(array_); }

void VertexBuffer::FillBytes(std::span<const std::byte> bytes) const {
    Bind();
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    glBufferData(GL_ARRAY_BUFFER, bytes.size(), bytes.data(), GL_STATIC_DRAW);
}

MeshBuffer::MeshBuffer()
    : vertices_(sizeof(Vertex), {{3, Attribute::Type::Float, offsetof(Vertex, position)},
                                 {3, Attribute::Type::SignedByte, offsetof(Vertex, normal)},
                                 {4, Attribute::Type::Byte, offsetof(Vertex, color)}}) {}

void MeshBuffer::Fill(const MeshData& data) {
    Upload(data.vertices, data.indices);
    // Puts all triangles into the last group: 36 indices give starts of 0 up to the final 36. They
    // are drawn only if the facings asked for include that group.
    starts_ = {};
    starts_.back() = static_cast<int>(data.indices.size());
}

void MeshBuffer::FillByFacing(const MeshData& data) {
    const FacedIndices faced = SortByFacing(data);
    Upload(data.vertices, faced.indices);
    starts_ = faced.starts;
}

void MeshBuffer::Upload(const std::vector<Vertex>& vertices, std::span<const std::uint32_t> indices) {
    vertices_.Fill(vertices);
    // The bound vertex array remembers this binding, so binding the array later brings the indices
    // along.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size_bytes(), indices.data(), GL_STATIC_DRAW);
}

void MeshBuffer::Draw(int instances, Facings facings) const {
    // Facings that follow one another share a call.
    for (int first = 0, end = 0; first < kFacingCount; first = ++end) {
        while (end < kFacingCount && (facings >> end & 1)) ++end;
        // Either the facing at first is unwanted or the whole run holds no triangles.
        if (starts_[end] == starts_[first]) continue;
        glDrawElementsInstanced(GL_TRIANGLES, starts_[end] - starts_[first], GL_UNSIGNED_INT,
                                BufferOffset(starts_[first] * sizeof(std::uint32_t)), instances);
    }
}

Target::Target(IVec2 size, int samples) : size_(size) {
    // Multisampled storage can't be read directly, so a twin without samples takes the averaged
    // picture. It is made before Bind because its own constructor binds its framebuffer.
    if (samples > 0) resolved_ = std::make_unique<Target>(size, 0);
    Bind();
    AttachStorage(color_, GL_COLOR_ATTACHMENT0, GL_RGBA8, size, samples);
    AttachStorage(depth_, GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, size, samples);
}

void Target::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, size_.x, size_.y);
}

// Needs the twin, so it is only for targets with samples.
void Target::Resolve() const { Blit(framebuffer_, resolved_->framebuffer_, size_); }

void Target::CopyTo(unsigned framebuffer) const {
    // Samples can only be averaged into the very same format, which the window need not have.
    if (resolved_) Resolve();
    Blit(resolved_ ? resolved_->framebuffer_ : framebuffer_, framebuffer, size_);
    // Binds the destination for reading as well as drawing, since the blit left them apart. The
    // viewport is not touched.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
}

Image Target::Read() const {
    if (resolved_) {
        Resolve();
        return resolved_->Read();
    }
    Image image(size_);
    Bind();
    glReadPixels(0, 0, size_.x, size_.y, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels().data());
    // GL gives the bottom row first, and the image wants the top one. Of 5 rows, 0 and 4 change
    // places, then 1 and 3, and row 2 stays.
    for (int y = 0; y < size_.y / 2; ++y) {
        std::swap_ranges(&image.at(0, y), &image.at(0, y) + size_.x, &image.at(0, size_.y - 1 - y));
    }
    for (Color32& pixel : image.pixels()) {
        // Undoes the multiplication by alpha: 40 at alpha 102 becomes 40 * 2.5 = 100. Alpha 0
        // would divide by zero, and 255 changes nothing.
        if (pixel.a != 0 && pixel.a != 255) pixel = Color::FromBytes(pixel).Shaded(255.0f / pixel.a).ToBytes();
    }
    return image;
}

const Program& Device::Use(const std::string& name, const std::string& switches) {
    auto found = programs_.find({name, switches});
    if (found == programs_.end()) {
        // The switches come first, so that the common part sees them too. The #line directive
        // makes error messages count from the top of the named shader's own file.
        const std::string source = Defines(switches) + ReadShader(shaderFolder_ / "common.glsl") + "#line 1\n" +
                                   ReadShader(shaderFolder_ / (name + ".glsl"));
        found = programs_.try_emplace({name, switches}, name, source).first;
    }
    glUseProgram(found->second.handle_);
    return found->second;
}

const MeshBuffer& Device::Bind(const SharedMesh& mesh) {
    MeshCopy& copy = meshes_[mesh.get()];
    // True for a new entry, and also when a new mesh has taken the address of a dead one. Nothing
    // else triggers an upload, so a mesh must not change after its first use here.
    if (copy.original.expired()) {
        copy.original = mesh;
        copy.buffer.FillByFacing(mesh->data());
    }
    copy.buffer.Bind();
    return copy.buffer;
}

void Device::Bind(const Sprite& texture) {
    // Shapes without a picture still need a texture for the shader to sample.
    if (!texture) return Bind(white_);
    TextureCopy& copy = textures_[texture.get()];
    // Bound before the check, because Upload fills whatever texture is bound.
    glActiveTexture(GL_TEXTURE0 + kPictureUnit);
    glBindTexture(GL_TEXTURE_2D, copy.handle);
    if (copy.original.expired() || copy.revision != texture->revision()) {
        copy.original = texture;
        copy.revision = texture->revision();
        Upload(*texture);
    }
}

// The entries don't keep their originals alive, so copies stay until this is called. Erasing them
// deletes their GL objects.
void Device::Sweep() {
    const auto orphaned = [](const auto& entry) { return entry.second.original.expired(); };
    std::erase_if(meshes_, orphaned);
    std::erase_if(textures_, orphaned);
}

}  // namespace rubble::gl
