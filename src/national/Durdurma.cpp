/*
 * Flips the time scale between 1 and 0; any other scale is left as it is.
 */
#include "national/Durdurma.h"

#include "engine/core/Log.h"
#include "engine/time/Time.h"

void Durdurma::dur() {
    engine::Debug::Log("durrrrrrrrrr....");
    if (engine::Time::timeScale == 1.0f)
        engine::Time::timeScale = 0.0f;
    else if (engine::Time::timeScale == 0.0f)
        engine::Time::timeScale = 1.0f;
}
