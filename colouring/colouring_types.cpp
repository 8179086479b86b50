/*
 * Gathers the object types of the colouring pages around one shared brush. The pad, the settings
 * reset, the eraser and the brush buttons all receive the same BrushSettings, so a change made
 * through one is seen by the others. The outlines take no brush.
 */
#include "colouring/notepad.h"
#include "colouring/page_table.h"
#include "colouring/parts.h"
#include "colouring/settings_reset.h"
#include "colouring/tool_buttons.h"
#include "kit/picture_object.h"
#include "kit/shared_names.h"
#include "runtime/family.h"

namespace colouring {

std::vector<rt::ObjectType> ColouringParts::types() {
    std::vector<std::string> tools;
    // The pad makes the tool buttons, so their names are collected first for its creates list.
    for (const BrushMember& m : brush_members()) tools.push_back(m.name);
    tools.push_back(eraser_type);

    const auto brush = std::make_shared<BrushSettings>();
    std::vector<rt::ObjectType> types{
        rt::sharing_type<Notepad>(notepad_type, brush, {.depth = -10, .creates = tools}),
        rt::sharing_type<SettingsReset>(kit::obj_settings, brush),
        rt::sharing_type<EraserButton>(eraser_type, brush, {.picture = eraser_picture}),
    };
    for (auto& t : rt::family_types<BrushButton>(
             brush_members(),
             [](const BrushMember& m) { return rt::ObjectType{.picture = m.picture}; }, brush)) {
        types.push_back(std::move(t));
    }
    // The page outlines only show their pictures, in front of the paint.
    for (const ColouringPage& page : colouring_pages()) {
        // The lower depth is nearer the viewer: -50 puts the outline over the pad at -10.
        types.push_back(rt::plain_type<kit::PictureObject>(
            page.outline, {.picture = page.picture(), .depth = -50}));
    }
    return types;
}

}  // namespace colouring
