#pragma once
// Weak references between scene objects. A reference reads as empty once the
// object it names has been destroyed, so a dangling pointer cannot be reached.
#include <memory>

namespace engine {

class Object;

struct LifeToken {
    Object* object = nullptr;
};

class Object {
public:
    Object() : token_(std::make_shared<LifeToken>(LifeToken{this})) {}
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { token_->object = nullptr; }

    const std::shared_ptr<LifeToken>& lifeToken() const { return token_; }

private:
    std::shared_ptr<LifeToken> token_;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) {
        if (object) token_ = static_cast<const Object*>(object)->lifeToken();
    }

    T* get() const { return token_ && token_->object ? static_cast<T*>(token_->object) : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    void reset() { token_.reset(); }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

private:
    std::shared_ptr<LifeToken> token_;
};

class GameObject;
using ObjectHandle = Ref<GameObject>;

}  // namespace engine
