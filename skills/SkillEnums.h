#pragma once
// The kinds a skill object, a sub-caster and a debuffing hit are configured with.
enum class MoveType { Fixed, Projectile, Valkyrie, Wandering, Bound, Rotate, Trap, StrightSpell };
enum class ModifierDamage { Add, Percent };

// How a sub-caster's child points fire: all the time, or while the hero walks.
enum class ChildType { Continuous, Walk };
// Child points in a row, or spread on a circle around the sub-caster.
enum class ChildPosType { Stright, Circle };
// Where the shots fly: one random far point, the hero's target, or not at all (orbiting children).
enum class AttackType { RandomProjectile, TargetProjectile, Rotate };
