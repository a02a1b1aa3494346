/*
 * Runs the ImGui overlay on SDL and OpenGL. The constructor creates the context, loads one font
 * per text size and starts both backends; after that, widgets are issued between BeginFrame and
 * EndFrame, which draws them. The fonts sit in one table shared by all callers, filled by the
 * constructor and emptied by the destructor.
 */
#include "engine/ui/ImGuiLayer.h"

#include <array>
#include <filesystem>

#include <SDL.h>
#include <imgui.h>

#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>

#include "engine/platform/Window.h"
#include "engine/ui/Theme.h"

namespace engine {

namespace {

constexpr const char* kFontCandidates[] = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
    "/usr/share/fonts/TTF/DejaVuSans-Bold.ttf",
    "/usr/share/fonts/dejavu/DejaVuSans-Bold.ttf",
};

std::array<ImFont*, static_cast<std::size_t>(ui::TextSize::Count)>& Fonts() {
    static std::array<ImFont*, static_cast<std::size_t>(ui::TextSize::Count)> fonts{};
    return fonts;
}

ui::TextSize TextSizeOf(ImGuiLayer::FontSize size) {
    switch (size) {
    case ImGuiLayer::FontSize::Small: return ui::TextSize::Small;
    case ImGuiLayer::FontSize::Large: return ui::TextSize::Large;
    default: return ui::TextSize::Normal;
    }
}

// Needs a live ImGui context, as the fonts go into its atlas.
void LoadFonts() {
    ImGuiIO& io = ImGui::GetIO();
    const std::string path = ImGuiLayer::FontPath();
    const auto& pixels = ui::Theme::Current().fontPixels;
    for (std::size_t i = 0; i < Fonts().size(); ++i) {
        ImFont* font = nullptr;
        if (!path.empty()) font = io.Fonts->AddFontFromFileTTF(path.c_str(), pixels[i]);
        // With no font file, or one that yields no font, the built-in font fills the slot at the
        // same pixel size.
        if (!font) {
            ImFontConfig config;
            config.SizePixels = pixels[i];
            font = io.Fonts->AddFontDefault(&config);
        }
        Fonts()[i] = font;
    }
    io.FontDefault = Fonts()[static_cast<std::size_t>(ui::TextSize::Normal)];
}

} // namespace

std::string ImGuiLayer::FontPath() {
    // The error code keeps exists from throwing, so a path that cannot be checked is passed over
    // like an absent one.
    std::error_code ec;
    for (const char* candidate : kFontCandidates)
        if (std::filesystem::exists(candidate, ec)) return candidate;
    return {};
}

ImFont* ImGuiLayer::Font(FontSize size) { return Font(TextSizeOf(size)); }
ImFont* ImGuiLayer::Font(ui::TextSize size) {
    const auto index = static_cast<std::size_t>(size);
    // Null before the layer is built, after it is destroyed, and for a size outside the table such
    // as Count.
    return index < Fonts().size() ? Fonts()[index] : nullptr;
}

ImGuiLayer::ImGuiLayer(Window& window) {
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    // Nothing of the overlay is kept between runs.
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    // The game keeps the system's pointer as it is.
    io.ConfigFlags |= ImGuiConfigFlags_NoMouseCursorChange;
    ImGui::StyleColorsDark();
    LoadFonts();
    ImGui_ImplSDL2_InitForOpenGL(window.handle(), window.glContext());
    ImGui_ImplOpenGL3_Init("#version 330 core");
}

ImGuiLayer::~ImGuiLayer() {
    // Closes a frame that was begun but not drawn before the backends go.
    if (_frameOpen) ImGui::EndFrame();
    // The backends shut down in reverse order of starting, while the context they belong to still
    // exists.
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
    // The atlas that owned the fonts went with the context, so the pointers must not outlive it.
    Fonts() = {};
}

void ImGuiLayer::ProcessEvent(const SDL_Event& event) { ImGui_ImplSDL2_ProcessEvent(&event); }

void ImGuiLayer::BeginFrame() {
    ImGui_ImplOpenGL3_NewFrame();
    // The platform backend supplies the display size, time and input that ImGui::NewFrame reads,
    // so it comes first.
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    _frameOpen = true;
}

void ImGuiLayer::EndFrame() {
    if (!_frameOpen) return;
    // Render also ends the ImGui frame, so no separate ImGui::EndFrame is needed here.
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
    _frameOpen = false;
}

} // namespace engine
