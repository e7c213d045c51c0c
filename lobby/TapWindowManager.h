#pragma once
// A tab bar: one button and (optionally) one window per tab id. The open tab's
// button stands a little higher than the others; ids without a button are skipped.
#include <string>
#include <vector>

#include "core/TabWindow.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

class TapWindowManager : public TabWindow {
public:
    static constexpr float kRaise = 5.0f;

    std::vector<engine::Ref<engine::RectTransform>> tapButtons;  // by tab id
    std::vector<engine::ObjectHandle> windows;                   // by tab id, may be empty
    std::vector<engine::Ref<engine::Image>> tapBtnImages;        // by tab id
    std::string On;
    std::string Off;
    int lastTap = 0;
    bool setSize = false;

    // Raises tab `id`'s button and shows its window.
    void TapChange(int id);
    // Shows tab `id` with the On picture and its window; the alert popup jumps here.
    void TapColorChange(int id) override;

private:
    void SetWindow(int id, bool active);
    void SetPicture(int id, const std::string& sprite);
    bool IsTab(int id) const;
};
