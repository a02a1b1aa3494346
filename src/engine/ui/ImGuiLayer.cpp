#include "engine/ui/ImGuiLayer.h"

#include <array>
#include <filesystem>

#include <SDL.h>
#include <imgui.h>

#include "engine/platform/Window.h"
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>

namespace engine {

namespace {

constexpr const char* kFontCandidates[] = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
    "/usr/share/fonts/TTF/DejaVuSans-Bold.ttf",
    "/usr/share/fonts/dejavu/DejaVuSans-Bold.ttf",
};
constexpr float kFontPixels[] = {15.0f, 20.0f, 30.0f};

std::array<ImFont*, static_cast<std::size_t>(ImGuiLayer::FontSize::Count)>& Fonts() {
    static std::array<ImFont*, static_cast<std::size_t>(ImGuiLayer::FontSize::Count)> fonts{};
    return fonts;
}

void LoadFonts() {
    ImGuiIO& io = ImGui::GetIO();
    const std::string path = ImGuiLayer::FontPath();
    for (std::size_t i = 0; i < Fonts().size(); ++i) {
        ImFont* font = nullptr;
        if (!path.empty()) font = io.Fonts->AddFontFromFileTTF(path.c_str(), kFontPixels[i]);
        if (!font) {
            ImFontConfig config;
            config.SizePixels = kFontPixels[i];
            font = io.Fonts->AddFontDefault(&config);
        }
        Fonts()[i] = font;
    }
    io.FontDefault = Fonts()[static_cast<std::size_t>(ImGuiLayer::FontSize::Normal)];
}

} // namespace

std::string ImGuiLayer::FontPath() {
    std::error_code ec;
    for (const char* candidate : kFontCandidates)
        if (std::filesystem::exists(candidate, ec)) return candidate;
    return {};
}

ImFont* ImGuiLayer::Font(FontSize size) { return Fonts()[static_cast<std::size_t>(size)]; }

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
    if (_frameOpen) ImGui::EndFrame();
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
    Fonts() = {};
}

void ImGuiLayer::ProcessEvent(const SDL_Event& event) { ImGui_ImplSDL2_ProcessEvent(&event); }

void ImGuiLayer::BeginFrame() {
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    _frameOpen = true;
}

void ImGuiLayer::EndFrame() {
    if (!_frameOpen) return;
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
    _frameOpen = false;
}

} // namespace engine
