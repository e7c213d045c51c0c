#pragma once
// The part of a skill object the pools know: a template whose root carries one
// goes to its pool's skill list. The skill controller derives from it.
#include "engine/scene/Behaviour.h"

class PoolableSkill : public engine::Behaviour {};
