#pragma once
#include <functional>

#include "engine/render/Image.h"

namespace engine {

// Screen captures asked for by game code in the middle of a frame (a "share the result" button).
// The picture is only complete once the frame has been drawn, so the window loop takes it then and
// hands it to every request made since the last capture. Headless runs draw nothing and never fulfil
// a request.
class CaptureRequests {
public:
    using Handler = std::function<void(const Image& picture)>;

    static void Request(Handler onCaptured);
    static bool Pending();
    // Called by the window loop after drawing, with the frame's picture. Handlers run in request order.
    static void Fulfil(const Image& picture);
    // Forgets pending requests (between tests).
    static void Clear();
};

} // namespace engine
