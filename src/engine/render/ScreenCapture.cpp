/*
 * Copies the window's back buffer into an RGB image, top row first.
 */
#include "engine/render/ScreenCapture.h"

#include <epoxy/gl.h>


namespace engine::ScreenCapture {

Image CaptureBackBuffer(int width, int height) {
    Image image(width, height, 3);
    if (image.empty()) return image;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadBuffer(GL_BACK);
    // The default alignment of 4 would pad a 15-byte row to 16.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, image.pixels.data());
    image.FlipRows();
    return image;
}

} // namespace engine::ScreenCapture
