#pragma once
// What the test states did, in order: "ClassName.Operation" entries. States are made by their machines,
// so they write to one shared journal that each test clears first.
#include <initializer_list>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/TypeName.h"
#include "engine/physics/Contacts.h"

namespace fsmtest {

inline std::vector<std::string>& Journal() {
    static std::vector<std::string> entries;
    return entries;
}

inline void Note(const std::type_info& type, const std::string& what) {
    Journal().push_back(engine::ShortTypeName(type) + "." + what);
}

inline std::vector<std::string> Entries(std::initializer_list<const char*> list) {
    return std::vector<std::string>(list.begin(), list.end());
}

// A state of the main variant (Base = BState or BHState) that writes each call to the journal after
// running the base operation, as concrete states do.
template <typename Base>
struct Recording : Base {
    void Initialize() override {
        Base::Initialize();
        Note(typeid(*this), "Initialize");
    }
    void Enter() override {
        Base::Enter();
        Note(typeid(*this), "Enter");
    }
    void Exit() override {
        Base::Exit();
        Note(typeid(*this), "Exit");
    }
    void Execute() override {
        Base::Execute();
        Note(typeid(*this), "Execute");
    }
    void ManualExecute() override {
        Base::ManualExecute();
        Note(typeid(*this), "ManualExecute");
    }
    void PhysicsExecute() override {
        Base::PhysicsExecute();
        Note(typeid(*this), "PhysicsExecute");
    }
    void OnAnimatorExecuteMove() override {
        Base::OnAnimatorExecuteMove();
        Note(typeid(*this), "AnimatorMove");
    }
    void OnAnimatorExecuteIK(int layerIndex) override {
        Base::OnAnimatorExecuteIK(layerIndex);
        Note(typeid(*this), "AnimatorIK" + std::to_string(layerIndex));
    }
    void OnCollisionStart(const engine::Collision& collision) override {
        Base::OnCollisionStart(collision);
        Note(typeid(*this), "CollisionStart" + std::to_string(collision.contactCount));
    }
    void OnControllerColliderCollide(const engine::ControllerColliderHit& hit) override {
        Base::OnControllerColliderCollide(hit);
        Note(typeid(*this), "ControllerHit" + std::to_string(static_cast<int>(hit.moveLength)));
    }
};

} // namespace fsmtest
