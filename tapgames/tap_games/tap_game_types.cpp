/*
 * Builds the object types of the tap games: the balloons first, then tap in order, then find the
 * colour. Single objects go through plain_type, while family_types turns a member table into types
 * with a small function that reads one row. The sounds and creates lists repeat what the handlers
 * of the game classes do, so a handler that plays or creates something new needs its entry here as
 * well.
 */
#include "kit/append.h"
#include "kit/picture_object.h"
#include "kit/room_jump.h"
#include "kit/shared_names.h"
#include "runtime/family.h"
#include "tapgames/tap_games/balloon_game.h"
#include "tapgames/tap_games/find_colour.h"
#include "tapgames/tap_games/order_game.h"
#include "tapgames/tap_games/parts.h"

namespace tapgames {

namespace {

// The close button comes along because the balloon controller brings it as well as the balloons.
std::vector<std::string> balloon_types() {
    std::vector<std::string> names{kit::obj_Numbers_close};
    for (const BalloonMember& m : balloon_members()) names.push_back(m.name);
    return names;
}

// The find-the-colour timer: a random room of the eleven, 60 frames on.
const std::vector<kit::RoomJumpMember>& find_colour_jump() {
    // Static, so that a reference to the row stays good after the types have been built.
    static const std::vector<kit::RoomJumpMember> jump{
        {find_colour_jump_type, find_colour_room_stem, 1, 11, 60}};
    return jump;
}

std::vector<rt::ObjectType> balloon_game_types() {
    std::vector<rt::ObjectType> types{
        rt::plain_type<BalloonController>(balloon_controller_type,
                                          {.sounds = {balloon_prompt}, .creates = balloon_types()}),
        // The exit strip has no handler of its own: the balloons test themselves against it.
        rt::plain_type<kit::PictureObject>(exit_strip_type, {.picture = "spr_balloon_destroy"}),
    };
    kit::append(types,
                rt::family_types<NumberBalloon>(balloon_members(), [](const BalloonMember& m) {
                    // Both sounds belong to on_release, which plays the number and then the burst;
                    // the strip is listed because touching it is what destroys a balloon that
                    // nobody tapped.
                    return rt::ObjectType{.picture = m.picture.name,
                                          .collides_with = {exit_strip_type},
                                          .sounds = {m.sound, balloon_pop}};
                }));
    return types;
}

std::vector<rt::ObjectType> order_game_types() {
    std::vector<rt::ObjectType> types{
        rt::plain_type<OrderController>(
            order_controller_type, {.sounds = {order_prompt}, .creates = {kit::obj_Numbers_close}}),
        rt::plain_type<OrderNextRoom>(order_next_room_type),
    };
    kit::append(types, rt::family_types<ActiveNumber>(
                           active_number_members(), [](const ActiveNumberMember& m) {
                               rt::ObjectType type{.picture = m.picture, .sounds = {m.sound}};
                               // 10, 20 and so on up to 100 list the timer. A number such as 9
                               // lists nothing, since the number after it is created by the
                               // waiting tile.
                               if (m.decade()) type.creates = {order_next_room_type};
                               return type;
                           }));
    kit::append(
        types,
        rt::family_types<WaitingTile>(waiting_tile_members(), [](const WaitingTileMember& m) {
            // The tile creates its number in on_destroy, so the number is listed here and not with
            // the one whose release wakes the tile.
            return rt::ObjectType{.picture = m.picture.name, .creates = {m.active}};
        }));
    return types;
}

std::vector<rt::ObjectType> find_colour_types() {
    // One type serves the wrong things of every colour: a room places it as often as it needs,
    // each time with another picture.
    std::vector<rt::ObjectType> types{
        rt::plain_type<WrongPick>(wrong_pick_type, {.sounds = {kit::snd_no}}),
    };
    for (const kit::RoomJumpMember& jump : find_colour_jump()) {
        types.push_back(kit::room_jump_type(jump));
    }
    kit::append(
        types, rt::family_types<FindColourPrompt>(prompt_members(), [](const PromptMember& m) {
            return rt::ObjectType{.picture = m.picture, .sounds = {find_colour_prompt, m.word}};
        }));
    // The things take their pictures from where they are placed.
    kit::append(types, rt::family_types<ColourTarget>(target_members(), [](const TargetMember&) {
                    // No picture is set here, so a placement that leaves its picture out would
                    // have none to fall back on from the type.
                    return rt::ObjectType{.sounds = {kit::snd_button},
                                          .creates = {find_colour_jump_type}};
                }));
    return types;
}

}  // namespace

std::vector<rt::ObjectType> TapGameParts::types() {
    std::vector<rt::ObjectType> types = balloon_game_types();
    kit::append(types, order_game_types());
    kit::append(types, find_colour_types());
    return types;
}

}  // namespace tapgames
