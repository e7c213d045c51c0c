#pragma once
// The lobby window of every skill of the catalogue. Skills held in some battle show
// their icon and open a details popup (name, best level reached, first level text);
// skills never held stay locked. The scroll bar shows only while the list is dragged.
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

class SkillCollectionPopup : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::Button>> collectionChild;  // one per skill index
    std::vector<engine::Ref<engine::Image>> buttonIcons;       // the picture on each button
    std::vector<engine::ObjectHandle> locks;                   // the lock over each button
    std::vector<std::string> skillIcons;                       // by skill index
    engine::ObjectHandle DescPopup;
    engine::Ref<engine::Image> skillImage;
    engine::Ref<engine::Text> skillName;
    engine::Ref<engine::Text> desc;
    engine::Ref<engine::ScrollRect> scroll;
    engine::ObjectHandle scrollBar;
    engine::Ref<engine::RectTransform> scrollHandle;

    // The details of a held skill; a skill never held cannot be opened.
    void ClickedSkill(int index);
    void CloseDesc();
    // Held skills unlock their buttons; the save is read again each time the window opens.
    void ShowCollection();

    void OnEnable() override;
    void Update() override;

private:
    engine::Routine WaitForCollection();
    void ShowButton(size_t index, bool held);
    void FollowScroll();
};
