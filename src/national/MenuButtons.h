#pragma once
#include "engine/scene/Component.h"
#include "national/LinkTable.h"

class PersistentGameObject;

// The buttons of the entry screen, the hub and the penalty intro. Each operation is wired to one
// button of its screen's layout.

// The entry screen: on creation it starts the advertising service and lets the next match load show
// an interstitial again; `ac` goes on to the home-country choice.
class giris : public engine::Component {
public:
    void Awake() override;
    void ac();
};

// The hub.
class MenuScript : public engine::Component {
public:
    PersistentGameObject* pgo = nullptr; // the controls object, dropped before the scores screen
    LinkTable links;

    void match();   // to the home-country choice
    void match2();  // straight to the front end
    void scores();  // to the scores screen
    void penalty(); // an interstitial, then the penalty intro
    void rateUs();  // the store page in the browser
    void privacy(); // the privacy policy in the browser
};

// The penalty intro: `acDemo` goes to the front end, `shootOut` to the shoot-out itself.
class penalti : public engine::Component {
public:
    void acDemo();
    void shootOut();
};

// The scores screen's buttons: `open1` to the penalty intro, `penalti` straight to the shoot-out.
class openScores : public engine::Component {
public:
    void open1();
    void penalti();
};
