#pragma once
#include <string>

// The game's use of the advertising service: what the house panel says, the log line of a closed
// interstitial, and the one interstitial a visit of the loading screen may show.
namespace Interstitials {

inline constexpr const char* HouseText = "BRENNICUP";

// Starts the advertising service with the game's house panel.
void Start();
// Requests an interstitial that only logs its closing.
void Show();
// Called when the match scene has loaded: requests an interstitial while "reklamlar" is 0, and its
// closing writes "reklamlar" = 1, so the next load of the same visit shows none.
void ShowOnMatchLoad();

std::string ClosedLogLine(const std::string& advertiser);

} // namespace Interstitials
