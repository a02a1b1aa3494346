#pragma once
#include <string>

#include "engine/ui/Widget.h"

struct ImFont;
union SDL_Event;

namespace engine {

class Window;

// Dear ImGui over the game's window: the immediate-mode overlay the heads-up display and labels are
// drawn with. It reads no input for the game (the game's input comes from the input system), so a
// touch on the overlay still reaches the on-screen controls. Fonts come from the DejaVu family when
// the system has it, else ImGui's own, one face per text size at the current theme's pixel sizes (read
// when the layer is made).
class ImGuiLayer {
public:
    enum class FontSize { Small, Normal, Large, Count };

    explicit ImGuiLayer(Window& window);
    ~ImGuiLayer();
    ImGuiLayer(const ImGuiLayer&) = delete;
    ImGuiLayer& operator=(const ImGuiLayer&) = delete;

    void ProcessEvent(const SDL_Event& event);
    void BeginFrame();
    void EndFrame();

    // The bold face at a size; never null once constructed (null before).
    static ImFont* Font(FontSize size);
    static ImFont* Font(ui::TextSize size);

    // Where the overlay's font is read from; empty when ImGui's built-in font is used.
    static std::string FontPath();

private:
    bool _frameOpen = false;
};

} // namespace engine
