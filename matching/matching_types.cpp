/*
 * Builds the type list of both activities, pairing each member table with its behaviour class and
 * declaring the picture, sounds and further types that its instances use. Most entries come from
 * the same tables and name functions that the behaviours read, so a new table row reaches both.
 * MatchingParts::types joins the two lists, number matching first.
 */
#include "kit/append.h"
#include "kit/picture_object.h"
#include "kit/room_jump.h"
#include "kit/shared_names.h"
#include "matching/draggable.h"
#include "matching/matching_controller.h"
#include "matching/number_matching.h"
#include "matching/number_slot.h"
#include "matching/parts.h"
#include "matching/shadow.h"
#include "runtime/family.h"

namespace matching {

using kit::append;

namespace {

const kit::RoomJumpMember matching_jump{matching_timer, "rmmatching", 2, 50, 70};

// The cards and the shapes: each at its own depth in front of everything it is dragged
// across, creating its activity's timer.
std::vector<rt::ObjectType> drag_types(const std::vector<DragMember>& members, double depth) {
    // Follows m.rules, so every member needs its rules set. The cards' appear_sound is empty,
    // which leaves their sounds list empty rather than holding an empty name.
    return rt::family_types<DragPiece>(members, [depth](const DragMember& m) {
        rt::ObjectType type{.picture = m.picture.name, .depth = depth, .creates = {m.rules->timer}};
        if (!m.rules->appear_sound.empty()) type.sounds = {m.rules->appear_sound};
        return type;
    });
}

// What the controller creates in every room: the close button and the panels.
std::vector<std::string> always_made() {
    // Goes over the same panels() as MatchingController::on_create; the close button is named by
    // hand in both places, so a change to one needs the other.
    std::vector<std::string> names{kit::obj_Numbers_close};
    for (const PanelMember& panel : panels()) names.push_back(panel.name);
    return names;
}

// The cards and slots of the room's row.
std::vector<std::string> laid_out(std::string_view room) {
    // Depends on the room, hence a function handed over as creates_in. It finds the row and forms
    // the names as on_countdown does, and a room without a row gives an empty list.
    std::vector<std::string> names;
    if (const MatchingRow* row = matching_row(room)) {
        for (const int n : row->cards) names.push_back(card_name(n));
        for (const int n : row->slots) names.push_back(slot_name(n));
    }
    return names;
}

std::vector<rt::ObjectType> number_matching_types() {
    std::vector<rt::ObjectType> types{
        rt::plain_type<MatchingController>(matching_controller_type,
                                           {.creates = always_made(), .creates_in = laid_out}),
        kit::room_jump_type(matching_jump),
    };
    for (const PanelMember& panel : panels()) {
        types.push_back(
            rt::plain_type<kit::PictureObject>(panel.name, {.picture = panel.picture.name}));
    }
    append(types, drag_types(matching_cards(), -50));
    // Slot 7, obj_matching_7, declares obj_matching_dump_07, the filled slot of its own number.
    append(types, rt::family_types<NumberSlot>(number_slots(), [](const SlotMember& m) {
               return rt::ObjectType{.picture = m.picture.name, .creates = {m.filled}};
           }));
    append(types, rt::family_types<FilledSlot>(filled_slots(), [](const FilledSlotMember& m) {
               return rt::ObjectType{.picture = m.picture.name, .sounds = {drop_sound, m.voice}};
           }));
    return types;
}

std::vector<rt::ObjectType> shape_shadow_types() {
    std::vector<rt::ObjectType> types{
        rt::plain_type<ShadowTimer>(shadow_timer, {.sounds = {cheer_sound}}),
    };
    append(types, drag_types(shape_pieces(), -2));
    append(types, rt::family_types<Shadow>(shadows(), [](const ShadowMember& m) {
               rt::ObjectType type{.picture = m.picture.name, .creates = {m.placed}};
               // An empty next means there is no second type to declare, so creates then holds the
               // placed shape alone.
               if (!m.next.empty()) type.creates.push_back(m.next);
               return type;
           }));
    // placed.picture is already a picture's name, whereas a panel carries a whole picture and
    // passes on its name.
    for (const PlacedMember& placed : placed_shapes()) {
        types.push_back(
            rt::plain_type<kit::PictureObject>(placed.name, {.picture = placed.picture}));
    }
    return types;
}

}  // namespace

std::vector<rt::ObjectType> MatchingParts::types() {
    std::vector<rt::ObjectType> types = number_matching_types();
    append(types, shape_shadow_types());
    return types;
}

}  // namespace matching
