/*
 * Saves the drawn screen as a PNG in the temporary cache folder and offers it for sharing; the
 * capture request's callback runs the saving step.
 */
#include "common/ResultPicture.h"

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/render/CaptureRequests.h"
#include "engine/render/Image.h"

namespace ResultPicture {

std::string Path() { return engine::Platform::TemporaryCachePath() + "/" + FileName; }

void CaptureAndShare() {
    engine::CaptureRequests::Request([](const engine::Image& picture) { SaveAndShare(picture); });
}

bool SaveAndShare(const engine::Image& picture) {
    const std::string path = Path();
    std::string error;
    // The checks run in order: an empty picture never touches the folder, and the folder must
    // exist before the PNG is written.
    if (picture.empty() || !engine::Platform::EnsureDirectory(engine::Platform::TemporaryCachePath()) ||
        !engine::ImageFile::WritePng(picture, path, error)) {
        engine::Debug::LogWarning("cannot keep the picture of the result in " + path + (error.empty() ? "" : ": " + error));
        return false;
    }
    engine::Platform::ShareFile(path, Subject, Text);
    return true;
}

} // namespace ResultPicture
