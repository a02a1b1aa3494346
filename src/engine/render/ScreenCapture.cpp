#include "engine/render/ScreenCapture.h"

#include <epoxy/gl.h>

#include <utility>
#include <vector>

namespace engine::ScreenCapture {

Image CaptureBackBuffer(int width, int height) {
    Image image(width, height, 3);
    if (image.empty()) return image;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, image.pixels.data());
    image.FlipRows();
    return image;
}

} // namespace engine::ScreenCapture

namespace engine::ScreenCapture {

namespace {
std::vector<CaptureHandler>& Pending() {
    static std::vector<CaptureHandler> pending;
    return pending;
}
} // namespace

void RequestCapture(CaptureHandler onCaptured) {
    if (onCaptured) Pending().push_back(std::move(onCaptured));
}

bool HasPendingRequests() { return !Pending().empty(); }

void ServeRequests(const Image& picture) {
    // Taken out first: a handler may ask for another picture, which waits for the next frame.
    std::vector<CaptureHandler> handlers;
    handlers.swap(Pending());
    for (const CaptureHandler& handler : handlers) handler(picture);
}

void DropRequests() { Pending().clear(); }

} // namespace engine::ScreenCapture
