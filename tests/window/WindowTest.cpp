// The window itself on a display: its OpenGL context, its size as it changes, the fullscreen switch
// (F11) and the close request.
#include <gtest/gtest.h>

#include <SDL.h>
#include <epoxy/gl.h>

#include <cstdlib>

#include "engine/platform/Window.h"

namespace {

bool HaveDisplay() { return std::getenv("DISPLAY") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr; }

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!HaveDisplay()) GTEST_SKIP() << "no display: run under xvfb-run (make test-window)";
        engine::WindowSettings settings;
        settings.width = 640;
        settings.height = 360;
        settings.vsync = false;
        window = engine::Window::Open(settings, error);
        ASSERT_NE(window, nullptr) << error;
    }
    // Hands the display's answers to the window until it has seen a size change (or a bounded
    // number of rounds); whether it saw one.
    bool Pump() {
        bool resized = false;
        SDL_Event event;
        for (int round = 0; round < 10000 && !resized; ++round) {
            SDL_PumpEvents();
            while (SDL_PollEvent(&event)) resized = window->HandleEvent(event) || resized;
        }
        return resized;
    }
    std::unique_ptr<engine::Window> window;
    std::string error;
};

TEST_F(WindowTest, OpensWithAnOpenGl33CoreContextOfItsSize) {
    EXPECT_GE(epoxy_gl_version(), 33);
    GLint mask = 0;
    glGetIntegerv(GL_CONTEXT_PROFILE_MASK, &mask);
    EXPECT_TRUE(mask & GL_CONTEXT_CORE_PROFILE_BIT);
    EXPECT_EQ(window->width(), 640);
    EXPECT_EQ(window->height(), 360);
    EXPECT_GE(window->drawableWidth(), 640);
}

TEST_F(WindowTest, FollowsItsSizeWhenItIsResized) {
    SDL_SetWindowSize(window->handle(), 800, 500);
    EXPECT_TRUE(Pump());
    EXPECT_EQ(window->width(), 800);
    EXPECT_EQ(window->height(), 500);
    EXPECT_GE(window->drawableWidth(), 800);
}

TEST_F(WindowTest, F11SwitchesFullscreenOnAndOff) {
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_F11;
    window->HandleEvent(key);
    EXPECT_TRUE(window->fullscreen());
    Pump();
    window->HandleEvent(key);
    EXPECT_FALSE(window->fullscreen());
    // A held key repeating does not flip it back and forth.
    key.key.repeat = 1;
    window->HandleEvent(key);
    EXPECT_FALSE(window->fullscreen());
}

TEST_F(WindowTest, AQuitOrCloseEventAsksToClose) {
    EXPECT_FALSE(window->closeRequested());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    window->HandleEvent(quit);
    EXPECT_TRUE(window->closeRequested());
}

} // namespace
