/*
 * A flag limits the interstitial to one request; every press tries the load.
 */
#include "national/araGecis.h"

#include "national/Interstitials.h"
#include "national/SceneLinks.h"

void araGecis::ac() {
    if (control == 0) {
        Interstitials::Show();
        control = 1;
    }
    SceneLinks::Load(SceneLinks::FrontEnd);
}
