/*
 * Copies a player's details into the row's texts, which must be set before Init; just the check
 * mark may be null.
 */
#include "ui/PlayerItem001.h"
#include "ui/PlayerItem002.h"

void PlayerItem001::Init(const std::string& name, const std::string& role) {
    _name->text = name;
    _role->text = role;
}

void PlayerItem002::Init(int id, const std::string& kitNumber, const std::string& name, const std::string& role) {
    _id->text = std::to_string(id);
    _kitNumber->text = kitNumber;
    _name->text = name;
    _role->text = role;
    if (_checkMark) _checkMark->SetActive(false);
}
