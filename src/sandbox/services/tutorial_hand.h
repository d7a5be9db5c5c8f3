#pragma once

#include "engine/scene/component.h"

namespace rubble {

class Animator;
class Widget;

/// A hand that follows the pointer from scene to scene, so that a recorded video shows what is pressed.
/// It shares its object with a canvas and an animator.
class TutorialVideoHand : public Component {
public:
    /// Static on purpose: every caller reaches the one through it, and it reads as none once that one is gone.
    static inline Ref<TutorialVideoHand> Instance;

    /// The ripple of a tap.
    Ref<Animator> _wave;
    Ref<Widget> _cursor;

    void Show(bool shown);

private:
    void OnCreate() override;
    void OnFrame() override;

    Ref<Animator> _myAnimator;
    bool _pressed = false;
};

}  // namespace rubble
