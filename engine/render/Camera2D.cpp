/*
 * Enabled cameras stack up in a shared list; main is the newest, or null.
 */
#include "engine/render/Camera2D.h"

#include <algorithm>

namespace engine {

Camera2D* Camera2D::main() { return cameras_.empty() ? nullptr : cameras_.back(); }

void Camera2D::OnEnable() { cameras_.push_back(this); }

void Camera2D::OnDisable() { std::erase(cameras_, this); }

}  // namespace engine
