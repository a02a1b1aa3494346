/*
 * Builds formations as scene objects, either from a table entry or from another formation. Both
 * ways end in Create, which lets CreateEmpty make the object with its four roots before AddPoints
 * fills them. Instantiate first reads its source back into a FormationTemplate, so a copy shares
 * no objects with the source.
 */
#include "game/data/Formation.h"

#include <string>

#include "engine/scene/GameObject.h"

namespace {

engine::Transform* CreateRoot(const char* name, engine::Transform& formation) {
    return &engine::GameObject::Create(name, &formation)->transform();
}

// PointsOf pairs child k with point k by place and not by name, so the points are created in index
// order.
void AddPoints(engine::Transform& root, const FormationTemplate::Points& points) {
    for (std::size_t k = 0; k < points.size(); ++k) {
        auto* point = engine::GameObject::Create("Position " + std::to_string(k), &root);
        point->transform().SetLocalPosition(points[k]);
    }
}

// The local positions of a root's children; absent roots and missing children read as the origin.
FormationTemplate::Points PointsOf(const engine::Transform* root) {
    FormationTemplate::Points points{};
    if (root == nullptr) return points;
    // Stops at the shorter of the two: a root with 9 children fills points 0 to 8 and leaves 9 and
    // 10 at the origin, while a twelfth child is ignored.
    for (std::size_t k = 0; k < points.size() && k < root->children().size(); ++k)
        points[k] = root->children()[k]->localPosition();
    return points;
}

} // namespace

Formation* Formation::CreateEmpty(const std::string& objectName, engine::Transform* parent) {
    auto* object = engine::GameObject::Create(objectName, parent);
    object->transform().SetLocalPosition(engine::Vector3::zero);
    object->transform().SetLocalRotation(engine::Quaternion::identity);
    auto* formation = object->AddComponent<Formation>();
    auto& self = object->transform();
    formation->_positionsAttackingRoot = CreateRoot(AttackingRootName, self);
    formation->_positionsDefendingRoot = CreateRoot(DefendingRootName, self);
    formation->_positionCurrentHomeRoot = CreateRoot(CurrentHomeRootName, self);
    formation->_positionsKickOffRoot = CreateRoot(KickOffRootName, self);
    return formation;
}

Formation* Formation::Create(const FormationTemplate& source, engine::Transform* parent) {
    Formation* formation = CreateEmpty(source.name, parent);
    formation->_formationName = source.name;
    formation->_formationType = source.type;
    formation->_icon = source.icon;
    // CreateEmpty has just set all four roots, so they are dereferenced here without a null check.
    AddPoints(*formation->PositionsAttackingRoot(), source.attacking);
    AddPoints(*formation->PositionsDefendingRoot(), source.defending);
    AddPoints(*formation->PositionsCurrentHomeRoot(), source.currentHome);
    AddPoints(*formation->PositionsKickOffRoot(), source.kickOff);
    return formation;
}

Formation* Formation::Instantiate(const Formation& source, engine::Transform* parent) {
    FormationTemplate copy;
    copy.name = source.gameObject().name;
    copy.type = source._formationType;
    copy.icon = source._icon;
    copy.attacking = PointsOf(source.PositionsAttackingRoot());
    copy.defending = PointsOf(source.PositionsDefendingRoot());
    copy.currentHome = PointsOf(source.PositionsCurrentHomeRoot());
    copy.kickOff = PointsOf(source.PositionsKickOffRoot());
    Formation* formation = Create(copy, parent);
    // Create used the source's object name for both names; the formation name is put back because
    // SetFormationName can make the two differ.
    formation->_formationName = source._formationName;
    return formation;
}
