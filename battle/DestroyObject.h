#pragma once
// Returns short-lived effects and texts to their pool: after a shown time and a
// fade, when they leave the screen, or when a trigger of a listed tag touches them.
#include <string>
#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class DestroyObject : public engine::Behaviour {
public:
    std::string poolName;
    engine::Ref<engine::SpriteRenderer> sprite;
    engine::Ref<engine::Image> image;
    engine::Ref<engine::Text> text;
    std::vector<std::string> colliderNames;
    float showTime = 0.0f;
    float fadeoutSpeed = 1.0f;
    bool isVisibleDestroy = false;
    bool justSetActiveFalse = false;

    void OnEnable() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;

    // Returns the object now.
    void Destroy();
    // The alpha of its sprite, text and image, keeping their colours.
    void SetColor(float alpha);

private:
    engine::Routine FadeOut();
    engine::Routine ReturnWhenOffScreen();
};
