#pragma once
#include "engine/render/Image.h"

namespace engine {

// The finished picture of the frame, read back from the window before it is shown.
namespace ScreenCapture {

// The back buffer's pixels as a 24-bit RGB image, rows from the top. Needs the current GL context.
Image CaptureBackBuffer(int width, int height);

} // namespace ScreenCapture

} // namespace engine
