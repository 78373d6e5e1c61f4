#pragma once

#include <string>

#include "game/ui/screens/base_scroll_screen.h"

namespace karn {

class Animator;

/// The help screen: a page for each of the two gestures, and two links. Its buttons send "ClickWebsite" and
/// "ClickCommunity".
class TutorialScrollScreen : public BaseScrollScreen {
public:
    Ref<Object> tutorialGroup;  // holds the pages until the screen is built
    std::vector<Ref<Animator>> animators;
    std::string websiteUrl;
    std::string communityUrl;

    void Describe(Fields& fields) override;
    bool Receive(const Message& message) override;

    void ClickWebsite();
    void ClickCommunity();

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void GetScreenCount() override { _screenCount = 2; }
    void PopulateUIElements() override;
};

}  // namespace karn
