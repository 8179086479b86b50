#include "colouring/page_table.h"
#include "colouring/parts.h"
#include "kit/room_kit.h"

namespace colouring {

// One room per page, each with its pad (which makes the tool buttons), its outline, the
// page buttons (none back from the first page, none on from the last, so that paging never
// leads out of the pages); the app adds the back button to the main menu in the top left
// corner, above the tools.
std::vector<rt::RoomDef> ColouringParts::rooms() {
    const std::vector<ColouringPage>& pages = colouring_pages();
    std::vector<rt::RoomDef> out;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        rt::RoomDef room{.name = kit::numbered_room("rm_coloring_", static_cast<int>(i)),
                         .placements = {{.type = kit::hide_banner},
                                        {.type = notepad_type},
                                        kit::at(pages[i].outline, outline_x, outline_y)}};
        if (i > 0) {
            room.placements.push_back(
                kit::at(kit::colouring_pager.previous, previous_page_x, page_button_y));
        }
        if (i + 1 < pages.size()) {
            room.placements.push_back(
                kit::at(kit::colouring_pager.next, next_page_x, page_button_y));
        }
        out.push_back(std::move(room));
    }
    return out;
}

}  // namespace colouring
