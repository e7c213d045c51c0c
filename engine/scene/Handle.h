#pragma once
// Weak references between scene objects. A reference reads as empty once the
// object it names has been destroyed, so a dangling pointer cannot be reached.
#include <cstddef>
#include <cstdint>
#include <utility>

namespace engine {

class Object;

// Shared by an object and every reference to it; it outlives the object while any
// reference remains. All scene objects live on the main thread, so the count is plain.
struct LifeToken {
    Object* object = nullptr;
    std::uint32_t holders = 0;

    static void Hold(LifeToken* token) {
        if (token) ++token->holders;
    }
    static void Release(LifeToken* token) {
        if (token && --token->holders == 0) delete token;
    }
};

class Object {
public:
    Object() : token_(new LifeToken{this, 1}) {}
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() {
        token_->object = nullptr;
        LifeToken::Release(token_);
    }

    LifeToken* lifeToken() const { return token_; }

private:
    LifeToken* token_;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) {
        if (object) {
            token_ = static_cast<const Object*>(object)->lifeToken();
            LifeToken::Hold(token_);
        }
    }
    Ref(const Ref& other) : token_(other.token_) { LifeToken::Hold(token_); }
    Ref(Ref&& other) noexcept : token_(std::exchange(other.token_, nullptr)) {}
    Ref& operator=(const Ref& other) {
        LifeToken::Hold(other.token_);
        LifeToken::Release(token_);
        token_ = other.token_;
        return *this;
    }
    Ref& operator=(Ref&& other) noexcept {
        if (this != &other) {
            LifeToken::Release(token_);
            token_ = std::exchange(other.token_, nullptr);
        }
        return *this;
    }
    ~Ref() { LifeToken::Release(token_); }

    T* get() const { return token_ && token_->object ? static_cast<T*>(token_->object) : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    void reset() {
        LifeToken::Release(token_);
        token_ = nullptr;
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

private:
    LifeToken* token_ = nullptr;
};

class GameObject;
using ObjectHandle = Ref<GameObject>;

}  // namespace engine
