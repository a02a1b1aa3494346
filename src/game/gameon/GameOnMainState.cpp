/*
 * Brackets the match day on screen: entering clears the match-day menu's children before the base
 * class enters, stops the front-end music and shows the menu, and leaving hides it again.
 */
#include "game/gameon/GameOnMainState.h"

#include "game/GameManager.h"
#include "game/frontend/FrontEnd.h"
#include "game/gameon/GameOnState.h"
#include "match/management/SoundManager.h"
#include "ui/GameOnMainMenu.h"

namespace gameon {

void GameOnMainState::Enter() {
    GameOnMenu().DisableChildren();
    BHState::Enter();
    if (SoundManager* sound = SoundManager::Instance()) sound->StopAudioClip(GameManager::FrontEndMusicSoundId);
    frontend::ShowMenu(MenuKey::GameOn);
}

void GameOnMainState::Exit() {
    BHState::Exit();
    frontend::HideMenu(MenuKey::GameOn);
}

} // namespace gameon
