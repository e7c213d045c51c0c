#pragma once
namespace engine { struct Clock { static void Advance(float) {} }; }
