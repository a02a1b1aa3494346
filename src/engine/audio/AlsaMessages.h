#pragma once

namespace engine {

// ALSA writes a line to standard error for every step of a failed device search (eight on a machine
// without a sound card) before SDL reports the failure, which the audio start-up already says in one
// line of its own. This gives ALSA a handler that says nothing. It reaches ALSA at run time, through
// the same library SDL loads, so a system without ALSA needs nothing; calling it again does nothing.
void SilenceAlsaMessages();

} // namespace engine
