#pragma once
#include <memory>
#include <string>

#include "engine/render/RenderQuality.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

struct WindowSettings {
    std::string title = "Brennicup";
    // Size in screen points; the drawable may have more pixels on a high-density screen.
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    bool resizable = true;
    bool vsync = true;
    // Antialiasing samples at full quality; the window opens without them when the display offers
    // none, or at light quality.
    int multisamples = 4;
    RenderQuality quality = RenderQuality::Auto;
};

// The desktop window with its OpenGL 3.3 core context (loaded through libepoxy). It keeps track of
// its own size, fullscreen state and whether the user asked to close it; everything else in an event
// is for the caller (input, the overlay).
class Window {
public:
    // Opens the window, or returns null and says why in `error` (no display, no GL 3.3).
    static std::unique_ptr<Window> Open(const WindowSettings& settings, std::string& error);
    ~Window();
    Window(const Window&) = delete;
    // The quality the window was opened at (never Auto) and the OpenGL renderer that draws it.
    RenderQuality quality() const { return _quality; }
    const std::string& rendererName() const { return _rendererName; }
    Window& operator=(const Window&) = delete;

    SDL_Window* handle() const { return _window; }
    void* glContext() const { return _context; }

    // In screen points (what mouse and finger positions are measured in).
    int width() const { return _width; }
    int height() const { return _height; }
    // In pixels (what the renderer draws into).
    int drawableWidth() const { return _drawableWidth; }
    int drawableHeight() const { return _drawableHeight; }

    bool fullscreen() const { return _fullscreen; }
    void SetFullscreen(bool on);
    void ToggleFullscreen() { SetFullscreen(!_fullscreen); }

    bool vsync() const { return _vsync; }
    // False when the driver cannot wait for the display (the frame loop then runs free).
    bool SetVsync(bool on);

    bool closeRequested() const { return _closeRequested; }
    void RequestClose() { _closeRequested = true; }

    // Takes the window's part of an event: size changes, the close request and the F11 fullscreen
    // toggle. True when the window size changed.
    bool HandleEvent(const SDL_Event& event);
    void SwapBuffers();

private:
    Window() = default;
    void RefreshSize();

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    int _width = 0, _height = 0;
    int _drawableWidth = 0, _drawableHeight = 0;
    bool _fullscreen = false;
    bool _vsync = false;
    bool _closeRequested = false;
    bool _ownsVideo = false;
    RenderQuality _quality = RenderQuality::Full;
    std::string _rendererName;
};

} // namespace engine
