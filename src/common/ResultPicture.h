#pragma once
#include <string>

namespace engine {
struct Image;
}

// The picture of a result to share (the match day's and the shoot-out's share buttons): the screen as
// drawn, written to "result.png" in the temporary cache folder and offered through the system's share
// sheet with the subject "Great Times" and the text "Brennicup".
namespace ResultPicture {

inline constexpr const char* FileName = "result.png";
inline constexpr const char* Subject = "Great Times";
inline constexpr const char* Text = "Brennicup";

std::string Path();
// Asks for the screen once the frame is drawn, then saves and shares it. A run without a screen
// captures nothing.
void CaptureAndShare();
// Writes `picture` to Path() (replacing an earlier one) and offers it; false, with one warning, when it
// cannot be written.
bool SaveAndShare(const engine::Image& picture);

} // namespace ResultPicture
