/*
 * Collects a frame's meshes and ribbons on the CPU and sends them to OpenGL in one go. Draw files
 * each mesh as an instance under a group with the same mesh, texture and flags; DrawRibbon appends
 * finished world-space vertices to a shared list. EndFrame sorts the groups, uploads their
 * instances as one block and then draws, so resources and camera changed before it affect what was
 * already submitted. Mesh and texture handles are indexes into lists that only grow, so they stay
 * valid for the renderer's life.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include <epoxy/gl.h>
#include <glm/gtc/type_ptr.hpp>

#include "engine/render/GlProgram.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/TrailRenderer.h"

namespace engine {

namespace {

// Instance attributes follow the vertex ones: the model matrix in four columns, colour, params.
constexpr GLuint kPosition = 0, kNormal = 1, kUv = 2, kModel = 3, kColour = 7, kParams = 8, kNormalMatrix = 9;
// Every per-instance attribute location, model matrix first, normal matrix last.
constexpr GLuint kFirstInstanceAttribute = kModel, kLastInstanceAttribute = kNormalMatrix + 2;

// The locations must agree with the constants above, since the attributes are set by number and
// not looked up by name. The normal leaves here unnormalised; the fragment shader brings it to
// unit length after interpolation.
const char* const kVertexShader = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 iModel0;
layout(location = 4) in vec4 iModel1;
layout(location = 5) in vec4 iModel2;
layout(location = 6) in vec4 iModel3;
layout(location = 7) in vec4 iColour;
layout(location = 8) in vec4 iParams;
layout(location = 9) in vec3 iNormal0;
layout(location = 10) in vec3 iNormal1;
layout(location = 11) in vec3 iNormal2;
uniform mat4 uViewProjection;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColour;
out vec4 vParams;
void main() {
    mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);
    vec4 world = model * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = mat3(iNormal0, iNormal1, iNormal2) * aNormal;
    vUv = aUv;
    vColour = iColour;
    vParams = iParams;
    gl_Position = uViewProjection * world;
}
)";

// Lighting happens in the game's frame: a sun, a sky-to-ground ambient and a little haze.
const char* const kFragmentShader = R"(#version 330 core
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColour;
in vec4 vParams;
uniform sampler2D uTexture;
uniform vec3 uTowardsSun;
uniform vec3 uSun;
uniform vec3 uSkyAmbient;
uniform vec3 uGroundAmbient;
uniform vec3 uCameraPosition;
uniform vec3 uFog;
uniform vec2 uFogRange;
out vec4 fragColour;
void main() {
    vec4 base = texture(uTexture, vUv) * vColour;
    if (base.a < 0.02) discard;
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;
    float diffuse = max(dot(n, uTowardsSun), 0.0);
    vec3 ambient = mix(uGroundAmbient, uSkyAmbient, n.y * 0.5 + 0.5);
    vec3 toEye = normalize(uCameraPosition - vWorld);
    float highlight = pow(max(dot(n, normalize(uTowardsSun + toEye)), 0.0), 24.0) * vParams.y;
    vec3 lit = base.rgb * (ambient + uSun * diffuse) + uSun * highlight;
    vec3 colour = mix(base.rgb, lit, vParams.x);
    float haze = clamp((length(uCameraPosition - vWorld) - uFogRange.x) / max(uFogRange.y - uFogRange.x, 1.0), 0.0, 1.0);
    colour = mix(colour, uFog, haze * haze * 0.8);
    fragColour = vec4(colour, base.a);
}
)";

// Black everywhere, with only the alpha varying: a smoothstep of the distance from the middle.
// Halfway out, r = 0.5 gives shade 0.5 and alpha 0.25 * 2 = 0.5; beyond r = 1, in the corners, the
// clamp makes it 0.
Image RadialShadeImage() {
    constexpr int kSize = 64;
    Image image(kSize, kSize, 4);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            // Sampling at texel centres keeps the disc symmetric: x = 0 gives -0.984 and x = 63
            // gives +0.984.
            const float dx = (static_cast<float>(x) + 0.5f) / kSize * 2.0f - 1.0f;
            const float dy = (static_cast<float>(y) + 0.5f) / kSize * 2.0f - 1.0f;
            const float r = std::sqrt(dx * dx + dy * dy);
            const float shade = std::clamp(1.0f - r, 0.0f, 1.0f);
            image.Set(x, y, {0.0f, 0.0f, 0.0f, shade * shade * (3.0f - 2.0f * shade)});
        }
    return image;
}

Image RibbonFadeImage() {
    constexpr int kLength = 64, kAcross = 16;
    Image image(kLength, kAcross, 4);
    for (int y = 0; y < kAcross; ++y)
        for (int x = 0; x < kLength; ++x) {
            // Dividing by kLength - 1 makes the first column exactly 0 and the last exactly 1.
            // Across the band texel centres are used instead, so the outermost rows keep a little
            // alpha: y = 0 gives 0.9375 and 1 - 0.879 = 0.121.
            const float u = static_cast<float>(x) / (kLength - 1);
            const float across = std::abs((static_cast<float>(y) + 0.5f) / kAcross * 2.0f - 1.0f);
            image.Set(x, y, {1.0f, 1.0f, 1.0f, u * u * (1.0f - across * across)});
        }
    return image;
}

// Records the pointer in the bound vertex array and ties it to the buffer then bound to
// GL_ARRAY_BUFFER, so both must be bound before the call.
void SetFloatAttribute(GLuint location, int components, GLsizei stride, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, components, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offset));
}

Vec4 ToVec4(const Color& c) { return {c.r, c.g, c.b, c.a}; }

} // namespace

Renderer::Renderer() {
    _program = std::make_unique<GlProgram>("lit", kVertexShader, kFragmentShader);
    _uniforms.viewProjection = _program->Uniform("uViewProjection");
    _uniforms.texture = _program->Uniform("uTexture");
    _uniforms.towardsSun = _program->Uniform("uTowardsSun");
    _uniforms.sun = _program->Uniform("uSun");
    _uniforms.skyAmbient = _program->Uniform("uSkyAmbient");
    _uniforms.groundAmbient = _program->Uniform("uGroundAmbient");
    _uniforms.cameraPosition = _program->Uniform("uCameraPosition");
    _uniforms.fog = _program->Uniform("uFog");
    _uniforms.fogRange = _program->Uniform("uFogRange");
    // Tells only what the driver can do; whether it is wanted is kept apart in _anisotropyWanted,
    // and CreateTexture asks for both.
    _anisotropy = epoxy_has_gl_extension("GL_EXT_texture_filter_anisotropic") ||
                  epoxy_has_gl_extension("GL_ARB_texture_filter_anisotropic");

    glGenBuffers(1, &_instanceBuffer);
    glGenVertexArrays(1, &_ribbonVao);
    glGenBuffers(1, &_ribbonBuffer);
    glBindVertexArray(_ribbonVao);
    glBindBuffer(GL_ARRAY_BUFFER, _ribbonBuffer);
    SetFloatAttribute(kPosition, 3, sizeof(Vertex), offsetof(Vertex, position));
    SetFloatAttribute(kNormal, 3, sizeof(Vertex), offsetof(Vertex, normal));
    SetFloatAttribute(kUv, 2, sizeof(Vertex), offsetof(Vertex, uv));
    glBindVertexArray(0);
    // Room for a few full trails from the start, so the first ball struck hard in a match (or in
    // its replay) does not grow the lists mid-play.
    constexpr std::size_t kRibbonsReserved = 4;
    _ribbons.reserve(kRibbonsReserved);
    // DrawRibbon emits two vertices per point, hence the factor 2.
    _ribbonVertices.reserve(kRibbonsReserved * 2 * TrailRenderer::kCapacity);

    // Slots are indexed by the enum value and start at 0, which is the box's handle as the first
    // mesh made. A new enumerator without a line here would therefore draw as a box.
    _builtInMeshes[static_cast<std::size_t>(BuiltInMesh::Box)] = CreateMesh(MeshFactory::Box());
    _builtInMeshes[static_cast<std::size_t>(BuiltInMesh::Sphere)] = CreateMesh(MeshFactory::Sphere(16, 10));
    _builtInMeshes[static_cast<std::size_t>(BuiltInMesh::Cylinder)] = CreateMesh(MeshFactory::Cylinder());
    _builtInMeshes[static_cast<std::size_t>(BuiltInMesh::Plane)] = CreateMesh(MeshFactory::Plane());
    _builtInMeshes[static_cast<std::size_t>(BuiltInMesh::Disc)] = CreateMesh(MeshFactory::Disc());
    _builtInMeshes[static_cast<std::size_t>(BuiltInMesh::CoarseSphere)] = CreateMesh(MeshFactory::Sphere(10, 6));
    _builtInMeshes[static_cast<std::size_t>(BuiltInMesh::CoarseCylinder)] = CreateMesh(MeshFactory::Cylinder(8));

    Image white(1, 1, 4);
    white.Fill({1, 1, 1, 1});
    // White must be the first texture created: handle 0 is the default in DrawOptions and the
    // fallback in DrawBatches for a handle out of range.
    _builtInTextures[static_cast<std::size_t>(BuiltInTexture::White)] = CreateTexture(white, {true, false, false});
    _builtInTextures[static_cast<std::size_t>(BuiltInTexture::RadialShade)] =
        CreateTexture(RadialShadeImage(), {false, true, false});
    _builtInTextures[static_cast<std::size_t>(BuiltInTexture::RibbonFade)] =
        CreateTexture(RibbonFadeImage(), {false, false, false});
}

Renderer::~Renderer() {
    for (GpuMesh& mesh : _meshes) {
        glDeleteVertexArrays(1, &mesh.vao);
        glDeleteBuffers(1, &mesh.vertexBuffer);
        glDeleteBuffers(1, &mesh.indexBuffer);
    }
    if (!_textures.empty()) glDeleteTextures(static_cast<GLsizei>(_textures.size()), _textures.data());
    glDeleteBuffers(1, &_instanceBuffer);
    glDeleteVertexArrays(1, &_ribbonVao);
    glDeleteBuffers(1, &_ribbonBuffer);
}

// Sets up the vertex array once, so that drawing needs only to bind it and point the instance
// attributes at the right group. The handle returned is the mesh's index in _meshes.
MeshHandle Renderer::CreateMesh(const MeshData& mesh) {
    GpuMesh gpu;
    glGenVertexArrays(1, &gpu.vao);
    glGenBuffers(1, &gpu.vertexBuffer);
    glGenBuffers(1, &gpu.indexBuffer);
    glBindVertexArray(gpu.vao);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
    SetFloatAttribute(kPosition, 3, sizeof(Vertex), offsetof(Vertex, position));
    SetFloatAttribute(kNormal, 3, sizeof(Vertex), offsetof(Vertex, normal));
    SetFloatAttribute(kUv, 2, sizeof(Vertex), offsetof(Vertex, uv));
    // The vertex array remembers its element buffer, which is why UploadMesh can fill the index
    // buffer after binding the vertex array alone. The GL_ARRAY_BUFFER binding is not remembered
    // that way and has to be bound again there.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indexBuffer);
    // The instance attributes read the shared instance buffer, one step per instance; where in it is
    // set per group when drawing.
    for (GLuint i = kFirstInstanceAttribute; i <= kLastInstanceAttribute; ++i) {
        glEnableVertexAttribArray(i);
        glVertexAttribDivisor(i, 1);
    }
    glBindVertexArray(0);
    UploadMesh(gpu, mesh);
    _meshes.push_back(gpu);
    return static_cast<MeshHandle>(_meshes.size() - 1);
}

// Keeps the handle and the GL objects and swaps only their contents, so groups that refer to the
// mesh draw the new shape, including instances already submitted this frame. A handle out of range
// is ignored.
void Renderer::ReplaceMesh(MeshHandle handle, const MeshData& mesh) {
    if (handle < 0 || handle >= static_cast<MeshHandle>(_meshes.size())) return;
    UploadMesh(_meshes[static_cast<std::size_t>(handle)], mesh);
}

void Renderer::UploadMesh(GpuMesh& gpu, const MeshData& mesh) {
    glBindVertexArray(gpu.vao);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
    // glBufferData allocates the storage afresh, so the new mesh may be larger or smaller than the
    // old one.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(Vertex)),
                 mesh.vertices.data(), GL_STATIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint32_t)),
                 mesh.indices.data(), GL_STATIC_DRAW);
    glBindVertexArray(0);
    gpu.indexCount = static_cast<int>(mesh.indices.size());
}

TextureHandle Renderer::CreateTexture(const Image& image, const TextureOptions& options) {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    // Rows are packed without padding. An RGB image 5 pixels wide has 15-byte rows, which the
    // default alignment of 4 would read as 16 and so skew the picture.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const GLenum format = image.channels == 3 ? GL_RGB : GL_RGBA;
    // An empty image or another channel count uploads nothing, yet still takes a texture name and
    // a handle.
    if (!image.empty() && (image.channels == 3 || image.channels == 4))
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, format, GL_UNSIGNED_BYTE,
                     image.pixels.data());
    const GLint wrap = options.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Without mipmaps the filter must not be a mipmap one, or OpenGL treats the texture as
    // incomplete and does not sample its image.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, options.mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    if (options.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    if (options.anisotropic && _anisotropy && _anisotropyWanted) glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, 8.0f);
    glBindTexture(GL_TEXTURE_2D, 0);
    _textures.push_back(id);
    return static_cast<TextureHandle>(_textures.size() - 1);
}

void Renderer::BeginFrame(int viewportWidth, int viewportHeight) {
    // A size of zero, as a minimised window can report, becomes 1 so that the projection has no
    // empty side to divide by.
    _viewportWidth = std::max(viewportWidth, 1);
    _viewportHeight = std::max(viewportHeight, 1);
    // Groups stay in the list with their storage; only the instances go. The order of -1 makes
    // BatchFor stamp the group anew on its first use this frame.
    for (Batch& b : _batches) {
        b.instances.clear();
        b.order = -1;
    }
    _submissions = 0;
    _ribbonVertices.clear();
    _ribbons.clear();
    // The camera carries over from the last frame, but its matrix has to be worked out again
    // because the viewport may have changed shape.
    SetCamera(_camera);
}

// One camera serves the whole frame: EndFrame draws the meshes with the last one set. Ribbons are
// turned towards the camera at the moment of DrawRibbon, so set it before submitting them.
void Renderer::SetCamera(const RenderCamera& camera) {
    _camera = camera;
    _viewProjection = CameraMath::ViewProjection(_camera, _viewportWidth, _viewportHeight);
}

ScreenPoint Renderer::WorldToScreen(const Vec3& world) const {
    return CameraMath::WorldToScreen(_camera, _viewportWidth, _viewportHeight, world);
}

// A group keeps its mesh, texture and pass for good, so its list keeps the size that this kind of
// mesh needs from frame to frame; only a kind never drawn before adds a group.
Renderer::Batch& Renderer::BatchFor(MeshHandle mesh, const DrawOptions& options) {
    for (Batch& b : _batches) {
        if (b.mesh == mesh && b.texture == options.texture && b.transparent == options.transparent &&
            b.doubleSided == options.doubleSided) {
            // Only the first use in a frame sets the order. With shade, net, shade submitted as 1,
            // 2, 3, the shade group keeps 1 and both shades are drawn before the net.
            if (b.order < 0) b.order = _submissions;
            return b;
        }
    }
    // Growing the list can move the other groups, so a returned reference holds only until the
    // next call that adds one; Draw uses it at once.
    Batch& b = _batches.emplace_back();
    b.mesh = mesh;
    b.texture = options.texture;
    b.transparent = options.transparent;
    b.doubleSided = options.doubleSided;
    b.order = _submissions;
    // Sizing these two lists here gives EndFrame a slot for every group and spares it from
    // allocating while it sorts.
    _drawOrder.reserve(_batches.size());
    _batchFirstInstance.resize(_batches.size());
    return b;
}

// Only records the instance; no OpenGL call is made until EndFrame. A mesh handle out of range is
// dropped silently.
void Renderer::Draw(MeshHandle mesh, const Mat4& model, const Color& colour, const DrawOptions& options) {
    if (mesh < 0 || mesh >= static_cast<MeshHandle>(_meshes.size())) return;
    ++_submissions;
    // Normals go through the inverse transpose, worked out once per instance here rather than once
    // per vertex on the GPU (on a software rasteriser the vertex work is the frame's biggest cost).
    const glm::mat3 linear(model);
    const float det = glm::determinant(linear);
    // A model stretched by 2 along x scales the normal's x by 0.5, which keeps it square to the
    // stretched surface. A flattened or zero matrix has no inverse, so the plain matrix is used. A
    // sphere of radius 0.00005 also lands there (determinant 1.25e-13), harmlessly, since uniform
    // scaling leaves directions alone.
    const glm::mat3 normal = std::abs(det) > 1e-12f ? glm::transpose(glm::inverse(linear)) : linear;
    BatchFor(mesh, options)
        .instances.push_back({model, ToVec4(colour), {options.lighting, options.shininess, 0, 0},
                              {Vec4(normal[0], 0.0f), Vec4(normal[1], 0.0f), Vec4(normal[2], 0.0f)}});
}

// The columns scale along the axes and the last one moves: with size (2, 4, 6) the point (0.5,
// 0.5, 0.5) lands at centre + (1, 2, 3).
Mat4 Renderer::BoxMatrix(const Vec3& centre, const Vec3& size) {
    Mat4 m(1.0f);
    m[0] = Vec4(size.x, 0, 0, 0);
    m[1] = Vec4(0, size.y, 0, 0);
    m[2] = Vec4(0, 0, size.z, 0);
    m[3] = Vec4(centre, 1.0f);
    return m;
}

// Maps y = 0 to a and y = 1 to b, because the second column is the whole axis with its length; the
// other two carry the radius. Points closer than 1e-6 give a zero matrix, which collapses the
// mesh, instead of a division by almost nothing.
Mat4 Renderer::SegmentMatrix(const Vec3& a, const Vec3& b, float radius) {
    const Vec3 axis = b - a;
    const float length = glm::length(axis);
    if (length < 1e-6f) return Mat4(0.0f);
    const Vec3 up = axis / length;
    // Any side direction square to the axis will do: the cylinder is round.
    const Vec3 helper = std::abs(up.y) < 0.9f ? Vec3{0, 1, 0} : Vec3{1, 0, 0};
    const Vec3 side = glm::normalize(glm::cross(helper, up));
    // Crossing in this order keeps side, up and front right-handed. The other order would mirror
    // the mesh and reverse its winding, and culling would then remove the outside.
    const Vec3 front = glm::cross(side, up);
    Mat4 m(1.0f);
    m[0] = Vec4(side * radius, 0.0f);
    m[1] = Vec4(axis, 0.0f);
    m[2] = Vec4(front * radius, 0.0f);
    m[3] = Vec4(a, 1.0f);
    return m;
}

void Renderer::DrawSegment(const Vec3& a, const Vec3& b, float radius, const Color& colour, const DrawOptions& options) {
    // Leaving here keeps an invisible instance out of the groups.
    if (glm::length(b - a) < 1e-6f) return;
    // The comparison is strict: a radius of exactly kCoarseRadius still gets the fine cylinder.
    Draw(Mesh(radius < kCoarseRadius ? BuiltInMesh::CoarseCylinder : BuiltInMesh::Cylinder), SegmentMatrix(a, b, radius),
         colour, options);
}

void Renderer::DrawSphere(const Vec3& centre, float radius, const Color& colour, const DrawOptions& options) {
    // This puts the radius on the whole diagonal, the w entry included; the next line sets that
    // back to 1 along with the position.
    Mat4 m(radius);
    m[3] = Vec4(centre, 1.0f);
    Draw(Mesh(radius < kCoarseRadius ? BuiltInMesh::CoarseSphere : BuiltInMesh::Sphere), m, colour, options);
}

// Builds a triangle strip with a pair of vertices per point, so 5 points give 10 vertices. If the
// two spans differ in length the surplus is ignored, and fewer than two points draw nothing.
void Renderer::DrawRibbon(std::span<const Vec3> points, std::span<const float> widths, const Color& colour) {
    const std::size_t n = std::min(points.size(), widths.size());
    if (n < 2) return;
    Ribbon ribbon;
    ribbon.first = static_cast<int>(_ribbonVertices.size());
    ribbon.colour = colour;
    for (std::size_t i = 0; i < n; ++i) {
        // The direction runs from the previous point to the next one, which smooths the bends; at
        // either end the index is clamped and the single neighbouring segment is used.
        const Vec3 along = points[std::min(i + 1, n - 1)] - points[i > 0 ? i - 1 : 0];
        const Vec3 toEye = _camera.position - points[i];
        Vec3 side = glm::cross(along, toEye);
        const float sideLength = glm::length(side);
        // Half the width goes to each side, so 0.2 moves the pair 0.1 either way. Where the band
        // runs straight at the camera, or the neighbours coincide, there is no side direction and
        // the width drops to zero instead of dividing by it.
        side = sideLength > 1e-6f ? side / sideLength * (0.5f * widths[i]) : Vec3{0, 0, 0};
        // u fades the band from clear at the oldest point to full at the newest.
        const float age = static_cast<float>(i) / static_cast<float>(n - 1);
        // The fragment shader normalises this even for unlit ribbons, so it must not be a zero
        // vector when a point sits at the camera.
        const Vec3 normal = glm::length(toEye) > 1e-6f ? glm::normalize(toEye) : Vec3{0, 1, 0};
        _ribbonVertices.push_back({points[i] - side, normal, {age, 0.0f}});
        _ribbonVertices.push_back({points[i] + side, normal, {age, 1.0f}});
    }
    ribbon.count = static_cast<int>(_ribbonVertices.size()) - ribbon.first;
    _ribbons.push_back(ribbon);
}

// Reads the light and the camera as they stand at EndFrame, so a change made after some meshes
// were submitted still applies to them. The program has to be in use first, as glUniform writes to
// the current one.
void Renderer::SetFrameUniforms() {
    _program->Use();
    glUniformMatrix4fv(_uniforms.viewProjection, 1, GL_FALSE, glm::value_ptr(_viewProjection));
    // Texture unit 0, the one EndFrame makes active before the groups bind their textures.
    glUniform1i(_uniforms.texture, 0);
    // The shader takes this as a unit vector without checking, while the public field may hold one
    // of another length.
    const Vec3 sun = glm::normalize(light.towardsSun);
    glUniform3f(_uniforms.towardsSun, sun.x, sun.y, sun.z);
    glUniform3f(_uniforms.sun, light.sun.r, light.sun.g, light.sun.b);
    glUniform3f(_uniforms.skyAmbient, light.skyAmbient.r, light.skyAmbient.g, light.skyAmbient.b);
    glUniform3f(_uniforms.groundAmbient, light.groundAmbient.r, light.groundAmbient.g, light.groundAmbient.b);
    glUniform3f(_uniforms.cameraPosition, _camera.position.x, _camera.position.y, _camera.position.z);
    glUniform3f(_uniforms.fog, light.fog.r, light.fog.g, light.fog.b);
    glUniform2f(_uniforms.fogRange, light.fogStart, light.fogEnd);
}

// OpenGL 3.3 has no draw call with a base instance, so the pointers are moved to the group's first
// instance instead. With 144 bytes per instance, a group starting at 10 reads from byte 1440. The
// mesh's vertex array and the instance buffer must be bound.
void Renderer::BindInstanceAttributes(int firstInstance) {
    const std::size_t base = static_cast<std::size_t>(firstInstance) * sizeof(Instance);
    const GLsizei stride = sizeof(Instance);
    for (GLuint c = 0; c < 4; ++c)
        glVertexAttribPointer(kModel + c, 4, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(base + offsetof(Instance, model) + c * sizeof(Vec4)));
    glVertexAttribPointer(kColour, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(base + offsetof(Instance, colour)));
    glVertexAttribPointer(kParams, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(base + offsetof(Instance, params)));
    // The columns are stored as Vec4, so they lie 16 bytes apart although only three floats of
    // each are read.
    for (GLuint c = 0; c < 3; ++c)
        glVertexAttribPointer(kNormalMatrix + c, 3, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(base + offsetof(Instance, normal) + c * sizeof(Vec4)));
}

void Renderer::DrawBatches(bool transparent) {
    // Binding once is enough for the loop, since changing the vertex array leaves the
    // GL_ARRAY_BUFFER binding alone.
    glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
    for (const int pick : _drawOrder) {
        const Batch& batch = _batches[static_cast<std::size_t>(pick)];
        if (batch.transparent != transparent) continue;
        const GpuMesh& mesh = _meshes[static_cast<std::size_t>(batch.mesh)];
        if (batch.doubleSided) glDisable(GL_CULL_FACE);
        else glEnable(GL_CULL_FACE);
        // A texture handle out of range falls back to 0, the white texture, so the mesh shows its
        // plain colour.
        const TextureHandle texture =
            batch.texture >= 0 && batch.texture < static_cast<TextureHandle>(_textures.size()) ? batch.texture : 0;
        glBindTexture(GL_TEXTURE_2D, _textures[static_cast<std::size_t>(texture)]);
        glBindVertexArray(mesh.vao);
        BindInstanceAttributes(_batchFirstInstance[static_cast<std::size_t>(pick)]);
        glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr,
                                static_cast<GLsizei>(batch.instances.size()));
        ++_stats.drawCalls;
        _stats.instances += static_cast<int>(batch.instances.size());
    }
}

// Relies on EndFrame for the program, its uniforms, blending and the switched-off depth writes.
void Renderer::DrawRibbons() {
    if (_ribbons.empty()) return;
    glBindVertexArray(_ribbonVao);
    glBindBuffer(GL_ARRAY_BUFFER, _ribbonBuffer);
    const std::size_t bytes = _ribbonVertices.size() * sizeof(Vertex);
    if (bytes > _ribbonBufferCapacity) {
        // Growing to at least double keeps reallocations rare: from 1000 bytes, a need for 1200
        // allocates 2000 and a need for 5000 allocates 5000.
        _ribbonBufferCapacity = std::max(bytes, _ribbonBufferCapacity * 2);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_ribbonBufferCapacity), nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), _ribbonVertices.data());
    glDisable(GL_CULL_FACE);
    glBindTexture(GL_TEXTURE_2D, _textures[static_cast<std::size_t>(Texture(BuiltInTexture::RibbonFade))]);
    // No instance arrays here: the instance inputs take constant values.
    for (GLuint i = kFirstInstanceAttribute; i <= kLastInstanceAttribute; ++i) glDisableVertexAttribArray(i);
    // The model and normal matrices are the identity because ribbon vertices are already in world
    // space; params of zero turn off lighting and highlight.
    glVertexAttrib4f(kModel + 0, 1, 0, 0, 0);
    glVertexAttrib4f(kModel + 1, 0, 1, 0, 0);
    glVertexAttrib4f(kModel + 2, 0, 0, 1, 0);
    glVertexAttrib4f(kModel + 3, 0, 0, 0, 1);
    glVertexAttrib4f(kParams, 0, 0, 0, 0);
    glVertexAttrib3f(kNormalMatrix + 0, 1, 0, 0);
    glVertexAttrib3f(kNormalMatrix + 1, 0, 1, 0);
    glVertexAttrib3f(kNormalMatrix + 2, 0, 0, 1);
    for (const Ribbon& ribbon : _ribbons) {
        glVertexAttrib4f(kColour, ribbon.colour.r, ribbon.colour.g, ribbon.colour.b, ribbon.colour.a);
        // A separate call per ribbon keeps the strips from being joined to one another.
        glDrawArrays(GL_TRIANGLE_STRIP, ribbon.first, ribbon.count);
        ++_stats.drawCalls;
    }
    _stats.ribbonVertices = static_cast<int>(_ribbonVertices.size());
}

// Sorts, uploads and draws, in that order: DrawBatches needs both the sorted list and each group's
// first instance in the buffer.
void Renderer::EndFrame() {
    _stats = {};
    // The groups drawn this frame: opaque ones first, then the blended ones in the order they were
    // first asked for (ground shades before nets, and so on).
    _drawOrder.clear();
    for (std::size_t i = 0; i < _batches.size(); ++i)
        if (!_batches[i].instances.empty()) _drawOrder.push_back(static_cast<int>(i));
    std::sort(_drawOrder.begin(), _drawOrder.end(), [this](int x, int y) {
        const Batch& a = _batches[static_cast<std::size_t>(x)];
        const Batch& b = _batches[static_cast<std::size_t>(y)];
        // A net with order 1, a box with order 5 and a shade with order 3 come out as box, net,
        // shade when only the box is opaque.
        return a.transparent == b.transparent ? a.order < b.order : !a.transparent;
    });
    // Every group's instances end to end, in drawing order, in one upload.
    _staging.clear();
    for (const int i : _drawOrder) {
        const Batch& b = _batches[static_cast<std::size_t>(i)];
        // Groups of 3, 2 and 4 instances start at 0, 3 and 5. The value is stored under the
        // group's own index, not its place in the drawing order.
        _batchFirstInstance[static_cast<std::size_t>(i)] = static_cast<int>(_staging.size());
        _staging.insert(_staging.end(), b.instances.begin(), b.instances.end());
    }
    glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
    const std::size_t bytes = _staging.size() * sizeof(Instance);
    if (bytes > _instanceBufferCapacity) {
        _instanceBufferCapacity = std::max(bytes, _instanceBufferCapacity * 2);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_instanceBufferCapacity), nullptr, GL_STREAM_DRAW);
    }
    if (bytes > 0) glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), _staging.data());

    glViewport(0, 0, _viewportWidth, _viewportHeight);
    glClearColor(clearColour.r, clearColour.g, clearColour.b, 1.0f);
    // glClear obeys the depth mask, so with depth writes off the old depths would remain.
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    // Equal depth passes, so something drawn later on exactly the same surface still shows.
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_MULTISAMPLE);
    // The view matrix mirrors the game's frame into OpenGL's, so outward faces reach the screen
    // clockwise.
    glFrontFace(GL_CW);
    glCullFace(GL_BACK);
    glActiveTexture(GL_TEXTURE0);
    SetFrameUniforms();

    glDisable(GL_BLEND);
    // Opaque groups write depth first, which lets the blended ones behind them be rejected by the
    // depth test.
    DrawBatches(false);

    glEnable(GL_BLEND);
    // Alpha has its own factors so that the picture stays opaque: over alpha 1, a source of 0.4
    // gives 0.4 + 0.6 = 1, where the colour factors would give 0.16 + 0.6 = 0.76.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Blended surfaces are still tested against depth but do not write it, so one does not hide
    // another drawn after it.
    glDepthMask(GL_FALSE);
    DrawBatches(true);
    DrawRibbons();

    // Puts back the depth writes, blending, winding and program that this pass changed, for the
    // drawing that follows in the same context, such as the overlay. The depth test stays on, and
    // face culling stays as the last draw left it.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
    glFrontFace(GL_CCW);
    glUseProgram(0);
}

} // namespace engine
