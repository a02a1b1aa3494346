#pragma once
#include <string>

#include "common/FormationTypeEnum.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "game/data/FormationTemplate.h"

// A formation as scene objects: this component sits on an object with four child roots, each holding
// one child transform per player (child k is player k's point). Teams read the points through the
// four roots, so moving the formation object moves every home position with it.
class Formation : public engine::Component {
public:
    static constexpr const char* AttackingRootName = "PositionsAttacking";
    static constexpr const char* DefendingRootName = "PositionsDefending";
    static constexpr const char* CurrentHomeRootName = "PositionCurrentHome";
    static constexpr const char* KickOffRootName = "PositionsKickOff";

    // Builds the objects of a formation from its table entry, under `parent` at local position zero and
    // no local rotation, so the points take the parent's frame. The object is named after the formation.
    static Formation* Create(const FormationTemplate& source, engine::Transform* parent);
    // A new copy of `source` (names, type, icon and every point as it stands now) under `parent`, at local
    // position zero and no local rotation: the team's own formation for a match. The copy is active.
    static Formation* Instantiate(const Formation& source, engine::Transform* parent);

    const std::string& FormationName() const { return _formationName; }
    void SetFormationName(std::string value) { _formationName = std::move(value); }
    FormationTypeEnum FormationType() const { return _formationType; }
    void SetFormationType(FormationTypeEnum value) { _formationType = value; }
    // Resource name of the formation's picture.
    const std::string& Icon() const { return _icon; }
    void SetIcon(std::string value) { _icon = std::move(value); }

    engine::Transform* PositionsAttackingRoot() const { return _positionsAttackingRoot.Get(); }
    engine::Transform* PositionsDefendingRoot() const { return _positionsDefendingRoot.Get(); }
    engine::Transform* PositionsCurrentHomeRoot() const { return _positionCurrentHomeRoot.Get(); }
    engine::Transform* PositionsKickOffRoot() const { return _positionsKickOffRoot.Get(); }

private:
    static Formation* CreateEmpty(const std::string& objectName, engine::Transform* parent);

    std::string _formationName;
    FormationTypeEnum _formationType = FormationTypeEnum::FourFourTwo;
    std::string _icon;
    engine::Ref<engine::Transform> _positionsAttackingRoot;
    engine::Ref<engine::Transform> _positionsDefendingRoot;
    engine::Ref<engine::Transform> _positionCurrentHomeRoot;
    engine::Ref<engine::Transform> _positionsKickOffRoot;
};
