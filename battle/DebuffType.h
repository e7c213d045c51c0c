#pragma once
// What a skill does to an enemy besides damage; shared by the skills and the enemies.
enum class DebuffType { None = 0, Burn = 1, Freezing = 2, Slow = 3, Stun = 4, BlackHole = 5 };
