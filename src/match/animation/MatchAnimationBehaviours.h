#pragma once

// Registers the match's animator state behaviours under their class names, so that the controllers
// in data/animators can name them. Call once at start-up, before loading a controller; calling it
// again is harmless.
void RegisterMatchAnimationBehaviours();
