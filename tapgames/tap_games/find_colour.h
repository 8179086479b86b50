#pragma once

#include "kit/shake.h"
#include "runtime/instance.h"
#include "tapgames/tap_games/find_colour_table.h"

namespace tapgames {

// A find-colour prompt: asks for a colour 5 frames after the room starts and names it 90
// frames later.
class FindColourPrompt final : public rt::Instance {
public:
    explicit FindColourPrompt(const PromptMember& member) : member_(member) {}

    void on_create() override;
    void on_countdown(int index) override;

private:
    const PromptMember& member_;
};

// A thing of the asked colour: each release on it clicks and shrinks it (never below a
// fingertip's size); 4 frames after the last release it goes, and the last of its type to
// go leaves the next-room timer where it stood.
class ColourTarget final : public rt::Instance {
public:
    explicit ColourTarget(const TargetMember&) {}

    void on_release() override;
    void on_countdown(int index) override;
};

// obj_find_white_wrong: a thing of another colour; it shakes and says no at each release.
class WrongPick final : public rt::Instance {
public:
    void on_step() override;
    void on_release() override;

private:
    kit::Shake shake_{wrong_shake};
};

}  // namespace tapgames
