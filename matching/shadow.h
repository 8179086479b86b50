#pragma once

#include "matching/shape_shadows.h"
#include "runtime/instance.h"

namespace matching {

// A shadow: the target of the piece of its shape. When it goes, its placed shape stands
// where it stood, and the next piece of its chain (if any) comes in the middle.
class Shadow final : public rt::Instance {
public:
    explicit Shadow(const ShadowMember& member) : member_(member) {}

    void on_destroy() override;

private:
    const ShadowMember& member_;
};

// obj_shapes_shadow_Next_Room: cheers as a shadow room is solved and, 100 frames later,
// goes on to the next room of the chain, from the last room back to the first.
class ShadowTimer final : public rt::Instance {
public:
    static constexpr int delay = 100;
    static constexpr const char* first_room = "rm_shapes_shadow_01";
    static constexpr const char* last_room = "rm_shapes_shadow_04";

    void on_create() override;
    void on_countdown(int index) override;
};

}  // namespace matching
