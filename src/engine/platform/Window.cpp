/*
 * Opens an SDL window together with its OpenGL context and keeps the cached size, fullscreen and
 * vsync state in step with what SDL reports. Open builds the object step by step and hands it over
 * only when the context works; on a failure the half-built object is destroyed, and the destructor
 * releases just what exists by then. After that the caller passes its events to HandleEvent and
 * ends a frame with SwapBuffers. Both sizes come from RefreshSize, so whatever may resize the
 * window has to call it.
 */
#include "engine/platform/Window.h"

#include <SDL.h>
#include <epoxy/gl.h>

namespace engine {

namespace {

// SDL reads these attributes when it creates the window and the context, so this must run before
// both. They are global and persist between calls, which is why the sample settings are written as
// 0 too: a second try without multisampling would otherwise inherit the first request.
void RequestCoreContext(int multisamples) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, multisamples > 0 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, multisamples > 0 ? multisamples : 0);
}

} // namespace

std::unique_ptr<Window> Window::Open(const WindowSettings& settings, std::string& error) {
    std::unique_ptr<Window> window(new Window());
    if (!SDL_WasInit(SDL_INIT_VIDEO)) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
            error = std::string("cannot open a window: ") + SDL_GetError();
            return nullptr;
        }
        // Set only when this call started video, so the destructor leaves alone a subsystem that
        // someone else had already started.
        window->_ownsVideo = true;
    }
    // Controllers are optional: a machine without the subsystem still plays with keys and touch.
    if (!SDL_WasInit(SDL_INIT_GAMECONTROLLER)) SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (settings.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;

    // Auto first opens at full quality, to ask the context which renderer it has; a software one gets
    // the window again without multisampling.
    RenderQuality quality = settings.quality;
    // At most two passes: a fixed quality leaves after the first, while Auto may come round once
    // more with quality set to Light and therefore 0 samples.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const int samples = quality == RenderQuality::Light ? 0 : settings.multisamples;
        RequestCoreContext(samples);
        window->_window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                           settings.width, settings.height, flags);
        // A display without a multisampled format fails at window creation, so the same pass tries
        // again with plain buffers before giving up.
        if (!window->_window && samples > 0) {
            RequestCoreContext(0);
            window->_window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                               settings.width, settings.height, flags);
        }
        if (!window->_window) {
            error = std::string("cannot open a window: ") + SDL_GetError();
            return nullptr;
        }
        window->_context = SDL_GL_CreateContext(window->_window);
        if (!window->_context) {
            error = std::string("cannot create an OpenGL 3.3 core context: ") + SDL_GetError();
            return nullptr;
        }
        // epoxy needs the current context, which SDL_GL_CreateContext has just set. It reports ten
        // times the major version plus the minor, so 3.1 arrives as 31 and is refused with "3.1"
        // in the message.
        if (epoxy_gl_version() < 33) {
            error = "the display offers OpenGL " + std::to_string(epoxy_gl_version() / 10) + "." +
                    std::to_string(epoxy_gl_version() % 10) + ", the game needs 3.3";
            return nullptr;
        }
        // glGetString may return null, from which a std::string must not be built.
        const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
        window->_rendererName = renderer ? renderer : "";
        if (quality != RenderQuality::Auto) break;
        quality = QualityForRenderer(window->_rendererName);
        // When the first pass asked for no samples, reopening would give the same window again, so
        // it is kept.
        if (quality == RenderQuality::Full || samples == 0) break;
        SDL_GL_DeleteContext(static_cast<SDL_GLContext>(window->_context));
        // Both pointers are cleared after release because the next pass can fail and return, and
        // the destructor would then free them a second time.
        window->_context = nullptr;
        SDL_DestroyWindow(window->_window);
        window->_window = nullptr;
    }
    window->_quality = quality == RenderQuality::Auto ? RenderQuality::Full : quality;
    window->_fullscreen = settings.fullscreen;
    window->SetVsync(settings.vsync);
    window->RefreshSize();
    return window;
}

// Releases in reverse order of creation: the context belongs to the window, and the window to the
// video subsystem.
Window::~Window() {
    if (_context) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(_context));
    if (_window) SDL_DestroyWindow(_window);
    if (_ownsVideo) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void Window::SetFullscreen(bool on) {
    // The flag follows only a switch that SDL accepted, so after a refusal the next toggle still
    // starts from the real state.
    if (SDL_SetWindowFullscreen(_window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0) _fullscreen = on;
    RefreshSize();
}

bool Window::SetVsync(bool on) {
    // Adaptive sync first (late frames are shown at once instead of waiting a whole refresh).
    const bool ok = on ? SDL_GL_SetSwapInterval(-1) == 0 || SDL_GL_SetSwapInterval(1) == 0
                       : SDL_GL_SetSwapInterval(0) == 0;
    // Turning vsync off successfully returns true yet stores false: the result says whether the
    // request worked, the field whether frames wait.
    _vsync = on && ok;
    return ok;
}

bool Window::HandleEvent(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT: _closeRequested = true; return false;
    case SDL_WINDOWEVENT:
        if (event.window.windowID != SDL_GetWindowID(_window)) return false;
        if (event.window.event == SDL_WINDOWEVENT_CLOSE) {
            _closeRequested = true;
            return false;
        }
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || event.window.event == SDL_WINDOWEVENT_RESIZED) {
            const int oldWidth = _width, oldHeight = _height;
            RefreshSize();
            return oldWidth != _width || oldHeight != _height;
        }
        return false;
    case SDL_KEYDOWN:
        // Key repeats are ignored, or holding F11 would flip the mode back and forth.
        if (event.key.keysym.sym == SDLK_F11 && event.key.repeat == 0) {
            const int oldWidth = _width, oldHeight = _height;
            ToggleFullscreen();
            // If the toggle resized the window at once, this call reports it, and the size event
            // that follows finds the same numbers and returns false. If the size arrives later,
            // that event reports it instead.
            return oldWidth != _width || oldHeight != _height;
        }
        return false;
    default: return false;
    }
}

void Window::SwapBuffers() { SDL_GL_SwapWindow(_window); }

void Window::RefreshSize() {
    SDL_GetWindowSize(_window, &_width, &_height);
    SDL_GL_GetDrawableSize(_window, &_drawableWidth, &_drawableHeight);
}

} // namespace engine
