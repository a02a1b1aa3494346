#pragma once

namespace engine {

// The size of the game's screen in pixels, as input positions count them. The window loop keeps it
// up to date; a run without a window keeps the size of the default window, so screen-space rules
// (a touch's place, a camera ray) work the same headless.
class Screen {
public:
    static int width() { return _width; }
    static int height() { return _height; }
    // Sizes below one pixel count as one.
    static void SetSize(int width, int height) {
        _width = width > 0 ? width : 1;
        _height = height > 0 ? height : 1;
    }

private:
    static inline int _width = 1280;
    static inline int _height = 720;
};

} // namespace engine
