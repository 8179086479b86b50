#pragma once

#include "matching/number_matching.h"
#include "runtime/instance.h"

namespace matching {

// A number slot: the target of the card of its number. When it goes, it leaves its filled
// slot in its place.
class NumberSlot final : public rt::Instance {
public:
    static constexpr double filled_depth = -1;

    explicit NumberSlot(const SlotMember& member) : member_(member) {}

    void on_destroy() override;

private:
    const SlotMember& member_;
};

// A filled slot: where a card was dropped. It thuds at once and says its number a moment
// later, then stays.
class FilledSlot final : public rt::Instance {
public:
    static constexpr int voice_delay = 30;

    explicit FilledSlot(const FilledSlotMember& member) : member_(member) {}

    void on_create() override;
    void on_countdown(int index) override;

private:
    const FilledSlotMember& member_;
};

}  // namespace matching
