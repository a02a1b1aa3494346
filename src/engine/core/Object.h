#pragma once
#include <memory>

namespace engine {

// Base of everything that lives in a scene. Each object carries a life token; a Ref<T> watches that
// token so code can hold a reference that reads as empty once the object is gone.
class Object {
public:
    Object() : _life(std::make_shared<bool>(true)) {}
    virtual ~Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    std::weak_ptr<bool> LifeToken() const { return _life; }

private:
    std::shared_ptr<bool> _life;
};

// A non-owning reference that knows when its object has been destroyed.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(T* object) : _object(object), _life(object ? object->LifeToken() : std::weak_ptr<bool>{}) {} // NOLINT

    T* Get() const { return _life.expired() ? nullptr : _object; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    void Reset() { *this = Ref{}; }

private:
    T* _object = nullptr;
    std::weak_ptr<bool> _life;
};

} // namespace engine
