#include "engine/render/CaptureRequests.h"

#include <utility>
#include <vector>

namespace engine {
namespace {

std::vector<CaptureRequests::Handler>& Waiting() {
    static std::vector<CaptureRequests::Handler> waiting;
    return waiting;
}

} // namespace

void CaptureRequests::Request(Handler onCaptured) {
    if (onCaptured) Waiting().push_back(std::move(onCaptured));
}

bool CaptureRequests::Pending() { return !Waiting().empty(); }

void CaptureRequests::Fulfil(const Image& picture) {
    // A handler may ask for another capture; that one waits for the next frame.
    std::vector<Handler> handlers = std::move(Waiting());
    Waiting().clear();
    for (const Handler& handler : handlers) handler(picture);
}

void CaptureRequests::Clear() { Waiting().clear(); }

} // namespace engine
