#pragma once
#include "engine/render/RenderQuality.h"
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/math/Math.h"
#include "engine/render/Image.h"
#include "engine/render/MeshData.h"
#include "engine/render/RenderCamera.h"

namespace engine {

class GlProgram;

using MeshHandle = int;
using TextureHandle = int;

// The coarse sphere and cylinder stand in for the fine ones where the shape is only a few pixels across
// (DrawSphere and DrawSegment pick them for thin pieces).
enum class BuiltInMesh { Box, Sphere, Cylinder, Plane, Disc, CoarseSphere, CoarseCylinder, Count };
enum class BuiltInTexture {
    White,       // plain: the colour alone
    RadialShade, // dark in the middle, clear at the rim: a soft contact shade on the ground
    RibbonFade,  // clear at u = 0 to full at u = 1, soft along both edges: what a ribbon is drawn with
    Count
};

struct TextureOptions {
    bool repeat = true;
    bool mipmaps = true;
    // Keeps textures seen at a grazing angle (the grass far away) sharp.
    bool anisotropic = true;
};

// How one drawn mesh looks besides its colour.
struct DrawOptions {
    TextureHandle texture = 0;
    // 1 lit by the sun and the sky, 0 shows the colour as it is (lines, markers).
    float lighting = 1.0f;
    // Strength of the sun's highlight.
    float shininess = 0.0f;
    // Blended over what is behind, in submission order, without writing depth.
    bool transparent = false;
    // Both faces drawn (nets, flags); the back face is lit as if it faced the viewer.
    bool doubleSided = false;
};

struct LightSettings {
    Vec3 towardsSun = glm::normalize(Vec3{0.45f, 1.0f, -0.35f});
    Color sun{0.78f, 0.76f, 0.70f, 1.0f};
    Color skyAmbient{0.46f, 0.50f, 0.58f, 1.0f};
    Color groundAmbient{0.26f, 0.30f, 0.22f, 1.0f};
    // Haze towards far things (the stands, the sky behind them).
    Color fog{0.62f, 0.70f, 0.80f, 1.0f};
    float fogStart = 90.0f;
    float fogEnd = 420.0f;
};

// The 3D renderer on OpenGL 3.3 core. Each frame the game submits meshes with their model matrix,
// colour and options between BeginFrame and EndFrame; EndFrame draws them grouped by mesh and
// texture with one instanced call per group: opaque groups first, then the blended ones in the order
// they were first submitted, then the ribbons. Everything is in the game's frame until the view
// matrix (see CameraMath). After the first frames nothing is allocated: the per-frame lists keep
// their storage.
//
// Needs a current GL 3.3 context for its whole life. A shader that does not build throws
// std::runtime_error from the constructor.
class Renderer {
public:
    Renderer();
    ~Renderer();
    // Light quality leaves anisotropic filtering off for the textures made from then on.
    void SetQuality(RenderQuality quality) { _anisotropyWanted = quality != RenderQuality::Light; }
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // --- resources ------------------------------------------------------------------------------
    MeshHandle Mesh(BuiltInMesh mesh) const { return _builtInMeshes[static_cast<std::size_t>(mesh)]; }
    MeshHandle CreateMesh(const MeshData& mesh);
    void ReplaceMesh(MeshHandle handle, const MeshData& mesh);
    TextureHandle Texture(BuiltInTexture texture) const { return _builtInTextures[static_cast<std::size_t>(texture)]; }
    // From an RGBA (or RGB) image, rows from the top; v = 0 is the top row.
    TextureHandle CreateTexture(const Image& image, const TextureOptions& options = {});

    LightSettings light;
    Color clearColour{0.55f, 0.66f, 0.80f, 1.0f};

    // --- a frame --------------------------------------------------------------------------------
    void BeginFrame(int viewportWidth, int viewportHeight);
    void SetCamera(const RenderCamera& camera);
    const RenderCamera& camera() const { return _camera; }
    int viewportWidth() const { return _viewportWidth; }
    int viewportHeight() const { return _viewportHeight; }
    ScreenPoint WorldToScreen(const Vec3& world) const;

    void Draw(MeshHandle mesh, const Mat4& model, const Color& colour, const DrawOptions& options = {});
    // Pieces thinner than this are drawn with the coarse sphere and cylinder.
    static constexpr float kCoarseRadius = 0.08f;
    // A cylinder of the radius from a to b (nothing for a zero-length segment).
    void DrawSegment(const Vec3& a, const Vec3& b, float radius, const Color& colour, const DrawOptions& options = {});
    void DrawSphere(const Vec3& centre, float radius, const Color& colour, const DrawOptions& options = {});
    // A band through the points (oldest first) turned towards the camera, each point's width across
    // it, fading out towards the oldest point. Drawn blended and unlit after everything else.
    void DrawRibbon(std::span<const Vec3> points, std::span<const float> widths, const Color& colour);
    // Draws what was submitted. The picture is in the back buffer afterwards (capture it, then swap).
    void EndFrame();

    struct Stats {
        int drawCalls = 0;
        int instances = 0;
        int ribbonVertices = 0;
    };
    const Stats& lastFrameStats() const { return _stats; }

    // The model matrix that lays the unit cylinder from a to b with the radius.
    static Mat4 SegmentMatrix(const Vec3& a, const Vec3& b, float radius);
    // The model matrix that makes the unit box (or any unit mesh) `size` large around `centre`,
    // unturned.
    static Mat4 BoxMatrix(const Vec3& centre, const Vec3& size);

private:
    struct GpuMesh {
        unsigned vao = 0, vertexBuffer = 0, indexBuffer = 0;
        int indexCount = 0;
    };
    struct Instance {
        Mat4 model;
        Vec4 colour;
        Vec4 params; // x lighting, y shininess
        Vec4 normal[3]; // the normal matrix's columns (w unused)
    };
    struct Batch {
        MeshHandle mesh = -1;
        TextureHandle texture = 0;
        bool transparent = false;
        bool doubleSided = false;
        int order = -1; // first submission this frame (for the blended pass); -1 while unused
        std::vector<Instance> instances;
    };
    struct Ribbon {
        int first = 0, count = 0;
        Color colour;
    };

    Batch& BatchFor(MeshHandle mesh, const DrawOptions& options);
    void UploadMesh(GpuMesh& gpu, const MeshData& mesh);
    void BindInstanceAttributes(int firstInstance);
    void DrawBatches(bool transparent);
    void DrawRibbons();
    void SetFrameUniforms();

    std::unique_ptr<GlProgram> _program;
    std::vector<GpuMesh> _meshes;
    std::vector<unsigned> _textures;
    std::array<MeshHandle, static_cast<std::size_t>(BuiltInMesh::Count)> _builtInMeshes{};
    std::array<TextureHandle, static_cast<std::size_t>(BuiltInTexture::Count)> _builtInTextures{};
    unsigned _instanceBuffer = 0;
    std::size_t _instanceBufferCapacity = 0;
    unsigned _ribbonVao = 0, _ribbonBuffer = 0;
    std::size_t _ribbonBufferCapacity = 0;
    bool _anisotropy = false;
    bool _anisotropyWanted = true;

    std::vector<Batch> _batches;
    std::vector<int> _drawOrder;
    int _submissions = 0;
    std::vector<Instance> _staging;
    std::vector<int> _batchFirstInstance;
    std::vector<Vertex> _ribbonVertices;
    std::vector<Ribbon> _ribbons;

    RenderCamera _camera;
    Mat4 _viewProjection{1.0f};
    int _viewportWidth = 1, _viewportHeight = 1;
    Stats _stats;

    struct Uniforms {
        int viewProjection = -1, texture = -1, towardsSun = -1, sun = -1, skyAmbient = -1, groundAmbient = -1;
        int cameraPosition = -1, fog = -1, fogRange = -1;
    } _uniforms;
};

} // namespace engine
