#pragma once
#include <functional>

#include "engine/render/Image.h"

namespace engine {

// The finished picture of the frame, read back from the window before it is shown.
namespace ScreenCapture {

// The back buffer's pixels as a 24-bit RGB image, rows from the top. Needs the current GL context.
Image CaptureBackBuffer(int width, int height);

// Game code asks for the screen during a frame, before it is drawn; the window loop serves the
// requests once the frame's picture is complete (ServeRequests), each handler getting the picture
// once. In a run without a window nobody serves them, and they wait.
using CaptureHandler = std::function<void(const Image&)>;
void RequestCapture(CaptureHandler onCaptured);
bool HasPendingRequests();
// Hands `picture` to every waiting request, oldest first, and forgets them.
void ServeRequests(const Image& picture);
// Forgets the waiting requests unserved (a scene that goes takes its requests with it).
void DropRequests();

} // namespace ScreenCapture

} // namespace engine
