#pragma once
// Hands a recorded contact to the behaviours of both sides.
namespace engine {

struct ContactEvent;

void DeliverContact(const ContactEvent& event);

}  // namespace engine
