#include <gtest/gtest.h>

#include <string>

#include "app/asset_lists.h"
#include "shell/menu_table.h"
#include "shell/press_button.h"
#include "shell/wiggle_button.h"
#include "tests/tools/cook/cook_fixture.h"

namespace {

const rt::Picture& app_picture(const std::string& name) {
    return cook_test::by_name(rooms::picture_list(), name);
}

// Each menu's boxes are one picture with a frame per box, centred on its box, and narrow
// enough that neighbours 1024 units apart (drawn at 0.7) never touch the centred one.
TEST(ShellPictures, EachMenuHasABoxFramePerBoxThatFitsTheSpacing) {
    for (const shell::MenuRoom& menu : shell::menu_rooms()) {
        SCOPED_TRACE(menu.room);
        const rt::Picture& boxes = app_picture("spr_box_" + menu.room);
        EXPECT_EQ(boxes.frames, menu.boxes);
        EXPECT_LE(boxes.width * (1 + 0.7) / 2, 1024 - 100);
        EXPECT_DOUBLE_EQ(boxes.xorig, boxes.width / 2.0);
        EXPECT_DOUBLE_EQ(boxes.yorig, boxes.height / 2.0);
    }
}

// Every button a child taps is at least a fingertip wide, centred on where it stands.
TEST(ShellPictures, EveryButtonPictureIsLargeEnoughToTapAndCentred) {
    std::vector<std::string> names;
    for (const shell::PressMember& m : shell::press_members()) names.push_back(m.picture);
    for (const shell::WiggleMember& m : shell::wiggle_members()) names.push_back(m.picture);
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const rt::Picture& button = app_picture(name);
        EXPECT_GE(button.width, 120);
        EXPECT_GE(button.height, 120);
        EXPECT_DOUBLE_EQ(button.xorig, button.width / 2.0);
        EXPECT_DOUBLE_EQ(button.yorig, button.height / 2.0);
    }
}

}  // namespace
