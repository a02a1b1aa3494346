// The goalkeeper tests' pitch end with the home keeper, built into this program too: the keeper's
// distribution is tested in the same scene as the rest of his states.
#include "goalkeeper/KeeperScene.cpp"
