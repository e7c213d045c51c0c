/*
 * Keeps opener buttons by window number and opens a window by invoking its button's click
 * listeners.
 */
#include "lobby/LobbyWindowTable.h"

// Adding a number again replaces its earlier button.
void LobbyWindowTable::Add(int index, engine::Button& opener) { openers_[index] = &opener; }

bool LobbyWindowTable::Open(int index) {
    const auto found = openers_.find(index);
    if (found == openers_.end() || !found->second) return false;
    found->second->onClick.Invoke();
    return true;
}
